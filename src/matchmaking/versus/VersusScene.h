#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::Versus {

// The versus overlay, built in code over whatever lies below it (the dashboard, then the duel scene that
// loads under it): backdrop, centre platform, burst, lightning, the two participant cards, the searching
// label and the closing zoom. Its tuning records are read from the data folder.
class VersusScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/VersusScene.scene";
    static constexpr std::string_view NAME = "VersusScene";
    static constexpr std::string_view CANVAS = "VersusCanvas";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::Versus
