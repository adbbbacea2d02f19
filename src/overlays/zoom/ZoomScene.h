#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::Zoom {

// The card zoom overlay, built in code: the full artwork, the name panel below it and a quit button.
class ZoomScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/ZoomScene.scene";
    static constexpr std::string_view NAME = "ZoomScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::Zoom
