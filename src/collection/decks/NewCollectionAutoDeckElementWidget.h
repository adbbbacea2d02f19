#pragma once

#include <map>
#include <memory>

#include "contracts/common/CommonEnums.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"

namespace VMR::Platform {
class Image;
class Sprite;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Main::Play::Branches::UI::Heptagram::View {
class PlayHeptagramWidget;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

// One element button of the wizard's wheel: the wheel's own element widget, whose clicks carry the
// element, with the element's image and a glow that follow its own chosen state. Its own picture of the
// element, when it has one, takes the place of the wheel's icon.
class NewCollectionAutoDeckElementWidget : public Platform::Behaviour {
public:
    using CardElement = DTO::TcgCommon::CardElement;
    static constexpr float UNCHOSEN_ALPHA = 0.3f;

    struct Parts {
        Platform::Handle<Play::Branches::UI::Heptagram::View::PlayHeptagramWidget> Button;
        Platform::Handle<Platform::Image> ElementImage;
        Platform::Handle<Platform::GameObject> Glow;
        std::map<CardElement, std::shared_ptr<Platform::Sprite>> Art;
    };

    NewCollectionAutoDeckElementWidget() = default;
    // A clone follows its own button.
    NewCollectionAutoDeckElementWidget(const NewCollectionAutoDeckElementWidget& other) : Platform::Behaviour(other), _parts(other._parts) {}

    void SetParts(Parts parts);
    Play::Branches::UI::Heptagram::View::PlayHeptagramWidget* Button() const { return _parts.Button.Get(); }
    CardElement Element() const;
    bool IsChosen() const { return _chosen; }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void ShowChosen(bool chosen);

    Parts _parts;
    bool _chosen = false;
    Platform::Disposable _click;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
