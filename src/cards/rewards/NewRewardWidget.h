#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::NewReward::UI {

// The reward tile: a container for one reward displayer copy, the amount, the blockchain badge, the
// title, the description and a button. Every screen that lists rewards copies one; a copy's template may
// leave out any part but the displayer container and the button, and the tile skips what is missing.
class NewRewardWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> DisplayerContainer;
        Platform::Handle<Platform::RectTransform> AmountContainer;
        Platform::Handle<Platform::Text> Amount;
        Platform::Handle<Platform::RectTransform> BlockchainStateContainer;
        Platform::Handle<Platform::Image> BlockchainState;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Description;
        Platform::Handle<Platform::Button> Button;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::RectTransform* DisplayerContainer() const { return _parts.DisplayerContainer.Get(); }
    // The clicks of the tile's button; a stream that never publishes when the button is gone.
    Platform::Observable<Platform::Unit> ClickEvent() const;
    // Destroys the first displayer copy still under the container, when there is one.
    void ClearDisplayer();
    void EnableAmount(bool show);
    void SetAmount(int amount);
    void EnableBlockchainState(bool show);
    void SetBlockchainState(std::shared_ptr<Platform::Sprite> sprite);
    void SetTitle(const std::string& text);
    void EnableTitle(bool show);
    void SetDescription(const std::string& text);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::UI
