#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Play::Branches::Helpers {

// The duel's first sub-scene: the cell markers of the slot selection and the input services that the
// board, the HUD and the blasts ask for a choice of the player.
class PlayHelpersScene {
public:
    static constexpr std::string_view PATH = "Scenes/Play/PlayHelpersScene.scene";
    static constexpr std::string_view NAME = "PlayHelpersScene";
    static constexpr std::string_view PARENT = "PlayRootScene";

    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Helpers
