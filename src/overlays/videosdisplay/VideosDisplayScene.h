#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::VideosDisplay {

// The full-screen video overlay, built in code.
class VideosDisplayScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/VideosDisplayScene.scene";
    static constexpr std::string_view NAME = "VideosDisplayScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::VideosDisplay
