#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::NewReward {

// The reward overlay, built in code: the reward pages with their dots, the experience view and the rank view
// in one central square that any screen shape holds whole, under one button over the whole overlay.
class NewRewardScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/NewRewardScene.scene";
    static constexpr std::string_view NAME = "NewRewardScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::NewReward
