#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::Leaderboard {

namespace UI {
class LeaderboardUIController;
class LeaderboardRewardsController;
}  // namespace UI

// The leaderboard scene: its own gateway, its manager, and its two views as placed.
class LeaderboardInstaller : public Injection::BaseLocalInstaller {
public:
    LeaderboardInstaller(Platform::Handle<UI::LeaderboardUIController> ui, Platform::Handle<UI::LeaderboardRewardsController> rewardsController)
        : _ui(std::move(ui)), _rewardsController(std::move(rewardsController)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;

private:
    Platform::Handle<UI::LeaderboardUIController> _ui;
    Platform::Handle<UI::LeaderboardRewardsController> _rewardsController;
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard
