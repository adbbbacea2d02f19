#pragma once

#include <string_view>

namespace VMR::Platform {
class SceneManager;
}

namespace VMR::Core::Scenes::Transition::InfoReward {

// The reward detail overlay, built in code: a dimmed background that hides the panel when tapped, the
// large reward tile, its subtitle, and the description or the statistics of the reward's odds.
class InfoRewardScene {
public:
    static constexpr std::string_view PATH = "Scenes/Transition/InfoRewardScene.scene";
    static constexpr std::string_view NAME = "InfoRewardScene";
    static void Register(Platform::SceneManager& scenes);
};

}  // namespace VMR::Core::Scenes::Transition::InfoReward
