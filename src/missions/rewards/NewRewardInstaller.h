#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Transition::NewReward::UI {
class ExpUIController;
class NewRewardUIController;
class RankUIController;
}  // namespace VMR::Core::Scenes::Transition::NewReward::UI

namespace VMR::Core::Scenes::Transition::NewReward::Installer {

// The reward overlay: its three views as placed and the blast library, then its manager by its roles.
class NewRewardInstaller : public Injection::BaseLocalInstaller {
public:
    NewRewardInstaller(UI::NewRewardUIController& uiReward, UI::ExpUIController& uiExp, UI::RankUIController& uiRank);
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<UI::NewRewardUIController> _uiReward;
    Platform::Handle<UI::ExpUIController> _uiExp;
    Platform::Handle<UI::RankUIController> _uiRank;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::Installer
