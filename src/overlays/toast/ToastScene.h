#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Context::Toast {

// The toast context scene, built in code: a widget template kept inactive and the container of its clones.
class ToastScene {
public:
    static constexpr std::string_view PATH = "Scenes/Context/ToastScene.scene";
    static constexpr std::string_view NAME = "ToastScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Context::Toast
