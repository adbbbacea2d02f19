#pragma once

#include <memory>
#include <vector>

#include "missions/inbox/NewInboxMailPreviewModel.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "ui/pooling/BasePoolEntry.h"

namespace VMR::Platform {
class Button;
class GameObject;
class Graphic;
class Image;
class Sprite;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

// One pooled line of the inbox: envelope, gift indicator, the four texts and the read look. Lines are
// rebound by every refresh and by scrolling, so binding always sets the whole look of the line's mail.
class NewInboxMailPreviewPoolEntry : public Core::UI::BasePoolEntry<Logic::NewInboxMailPreviewModelPtr> {
public:
    static constexpr float READ_ALPHA = 0.6f;

    struct Parts {
        std::shared_ptr<Platform::Sprite> MessageSprite;
        std::shared_ptr<Platform::Sprite> MessageOpenSprite;
        Platform::Handle<Platform::Image> MessageIconImage;
        Platform::Handle<Platform::GameObject> GiftIndicator;
        Platform::Handle<Platform::Text> TitleText;
        Platform::Handle<Platform::Text> FromText;
        Platform::Handle<Platform::Text> ExpireTimeText;
        Platform::Handle<Platform::Text> CreatedAtText;
        Platform::Handle<Platform::Button> WidgetButton;
        std::vector<Platform::Handle<Platform::Graphic>> ElementsToFadeOnRead;
        Platform::Handle<Platform::GameObject> ReadOverlay;
    };

    NewInboxMailPreviewPoolEntry() = default;
    NewInboxMailPreviewPoolEntry(const NewInboxMailPreviewPoolEntry& other) = default;

    // Keeps the faded graphics' own alphas, the ones an unread mail shows.
    void SetParts(Parts parts);
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ClickEvent() const;
    void ApplyModel(const Logic::NewInboxMailPreviewModelPtr& model) override;
    void SetRead();
    void SetClaimed();

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void SetUnreadLook();

    Parts _parts;
    std::vector<float> _baseAlphas;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
