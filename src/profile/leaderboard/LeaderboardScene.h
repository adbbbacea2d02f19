#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Leaderboard {

// The weekly leaderboard main scene, built in code on a 1920 x 1080 reference between the layout bars:
// the global view (podium, list and countdown), the player view (own tier and the reward tab), the
// view toggle, the notice popup and the loading spinner.
class LeaderboardScene {
public:
    static constexpr std::string_view NAME = "LeaderboardSceneNewDA";
    static constexpr std::string_view PATH = "Scenes/Main/Leaderboard/LeaderboardSceneNewDA.scene";
    static constexpr std::string_view CANVAS = "LeaderboardCanvas";
    static constexpr int PODIUM_PLACES = 3;
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Leaderboard
