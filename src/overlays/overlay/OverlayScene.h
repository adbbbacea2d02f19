#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Context::Overlay {

// The overlay context scene, built in code: the transition cover and the version label, topmost.
class OverlayScene {
public:
    static constexpr std::string_view PATH = "Scenes/Context/OverlayScene.scene";
    static constexpr std::string_view NAME = "OverlayScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Context::Overlay
