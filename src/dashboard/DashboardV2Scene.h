#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Dashboard {

// The home screen, built in code on a 1920 x 1080 reference above the footer: the player's block and the
// currencies along the top with the mission, leaderboard, mail and menu buttons, the system-message
// banner, the mode title over the game-mode carousel with its arrows, and Play; over them the arena panel,
// hidden until Play asks for it.
class DashboardV2Scene {
public:
    static constexpr std::string_view NAME = "DashboardV2Scene";
    static constexpr std::string_view PATH = "Scenes/Main/Dashboard/DashboardV2Scene.scene";
    static constexpr std::string_view CANVAS = "DashboardCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
