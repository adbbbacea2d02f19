#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Context::Audio {

// The audio context scene, built in code: the source pool with its volume curve, the player and, in
// editor runs, the sound debugger.
class AudioScene {
public:
    static constexpr std::string_view PATH = "Scenes/Context/AudioScene.scene";
    static constexpr std::string_view NAME = "AudioScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Context::Audio
