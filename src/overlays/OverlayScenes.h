#pragma once

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes {

// Registers the overlay layer's scene builders by path: the context scenes and the overlay scenes.
class OverlayScenes {
public:
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes
