#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Mission {

// The daily missions main scene, built in code on a 1920 x 1080 reference between the layout bars: the
// group bar with its chest and countdown, the row of mission tiles and the claim-all button.
class NewMissionScene {
public:
    static constexpr std::string_view NAME = "NewMissionScene";
    static constexpr std::string_view PATH = "Scenes/Main/Mission/NewMissionScene.scene";
    static constexpr std::string_view BAR_SHADER = "UI/MissionBar";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Main::Mission
