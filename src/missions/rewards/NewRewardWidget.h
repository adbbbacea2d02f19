#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::NewReward::UI {

// The reward tile: a container for one reward displayer copy, the amount, the blockchain badge, the
// title and the description.
class NewRewardWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::RectTransform> DisplayerContainer;
        Platform::Handle<Platform::RectTransform> AmountContainer;
        Platform::Handle<Platform::Text> Amount;
        Platform::Handle<Platform::RectTransform> BlockchainStateContainer;
        Platform::Handle<Platform::Image> BlockchainState;
        // Either text may be missing from a tile.
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Description;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::RectTransform* DisplayerContainer() const { return _parts.DisplayerContainer.Get(); }
    // Destroys the first displayer copy still under the container, when there is one.
    void ClearDisplayer();
    void EnableAmount(bool show);
    void SetAmount(int amount);
    void EnableBlockchainState(bool show);
    void SetBlockchainState(std::shared_ptr<Platform::Sprite> sprite);
    void SetTitle(const std::string& text);
    void SetDescription(const std::string& text);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::UI
