#pragma once

#include "platform/engine/SceneManager.h"

namespace VMR::App {

// Stands for the splash scene until the start-up subsystem registers the real one: an empty
// "InitScene" whose loading shows that the shell came up.
class SplashPlaceholder {
public:
    static constexpr std::string_view PATH = "Scenes/Init/InitScene.scene";
    // Registers the placeholder unless a real splash scene is registered already.
    static void RegisterIfMissing(Platform::SceneManager& scenes);
};

}  // namespace VMR::App
