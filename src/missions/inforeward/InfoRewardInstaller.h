#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Transition::InfoReward {

namespace UI {
class InfoRewardUIController;
}

// The reward detail overlay: its view as placed and its manager by its roles.
class InfoRewardInstaller : public Injection::BaseLocalInstaller {
public:
    explicit InfoRewardInstaller(UI::InfoRewardUIController& ui);
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<UI::InfoRewardUIController> _ui;
};

}  // namespace VMR::Core::Scenes::Transition::InfoReward
