#pragma once

#include "cards/rewards/NewRewardModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {
class GameObject;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common {
class Tooltip;
}
namespace VMR::Core::Scenes::Transition::NewReward::UI {
class NewRewardWidget;
}

namespace VMR::Core::Scenes::Transition::NewInbox::Scene {

// One reward of a mail's strip: the reward tile it is painted into, its name as a tooltip and the
// collected mark.
class NewInboxRewardPreviewWidget : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Platform::Text> TooltipText;
        Platform::Handle<Common::Tooltip> Tooltip;
        Platform::Handle<Platform::GameObject> ClaimedPanel;
        Platform::Handle<NewReward::UI::NewRewardWidget> RewardDisplayer;
    };
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }
    NewReward::UI::NewRewardWidget* RewardDisplayer() const { return _parts.RewardDisplayer.Get(); }

    void SetModel(const Services::Cards::NewRewardModelPtr& model);
    void SetClaimed(bool claimed);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::NewInbox::Scene
