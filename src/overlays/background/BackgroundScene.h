#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Context::Background {

// The background context scene, built in code: the two side panels beside the middle column, under
// every other canvas.
class BackgroundScene {
public:
    static constexpr std::string_view PATH = "Scenes/Context/BackgroundScene.scene";
    static constexpr std::string_view NAME = "BackgroundScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Context::Background
