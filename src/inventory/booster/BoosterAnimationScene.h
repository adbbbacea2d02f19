#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene {

// The chest and booster opening scene, built in code in place of the downloaded one: a camera over a
// tinted backdrop, the chest on its markers, the booster with its timeline, two card paths, a card
// template, the effects and the skip button.
class BoosterAnimationScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/BoosterAnimationScene.scene";
    static constexpr std::string_view NAME = "BoosterAnimationScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::BoosterAnimation::Scene
