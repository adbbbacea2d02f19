#pragma once

#include <optional>
#include <string_view>

#include "account/init/InitAnimationParams.h"

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Main::Init {

// The splash scene, built in code: the backdrop, the still logo, the animated logo with its strokes and
// name, and the glitch picture. Its intro comes from the data folder's record unless one is given.
class InitScene {
public:
    static constexpr std::string_view PATH = "Scenes/Init/InitScene.scene";
    static constexpr std::string_view NAME = "InitScene";
    static void Register(Platform::SceneManager& scenes, std::optional<Logic::InitAnimationParams> params = std::nullopt);
};

}  // namespace VMR::Core::Scenes::Main::Init
