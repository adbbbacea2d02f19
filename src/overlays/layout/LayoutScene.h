#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Context::Layout {

// The layout context scene, built in code: the header at the top, the tab bar and the quit footer at the
// bottom, each parked off-screen until a screen asks for it.
class LayoutScene {
public:
    static constexpr std::string_view PATH = "Scenes/Context/LayoutScene.scene";
    static constexpr std::string_view NAME = "LayoutScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Context::Layout
