#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::Loading {

// The loading overlay scene, built in code: the blocking cover and the animated cards, both inactive until
// the manager starts the mode asked for.
class LoadingScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/LoadingScene.scene";
    static constexpr std::string_view NAME = "LoadingScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::Loading
