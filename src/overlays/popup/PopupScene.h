#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Context::Popup {

// The popup context scene, built in code: the dialog and the connection banner, above the other layers.
class PopupScene {
public:
    static constexpr std::string_view PATH = "Scenes/Context/PopupScene.scene";
    static constexpr std::string_view NAME = "PopupScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Context::Popup
