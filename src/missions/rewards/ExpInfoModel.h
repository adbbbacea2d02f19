#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace VMR::Core::Scenes::Transition::NewReward::Logic {

// One experience gain, as the end of a duel hands it to the reward overlay.
struct ExpInfoModel {
    std::shared_ptr<Platform::Sprite> Avatar;
    int ExpGained = 0;
    int StartLevel = 0;
    // Filled fractions of the level bar, 0 to 1.
    float StartPercentage = 0.0f;
    int EndLevel = 0;
    float EndPercentage = 0.0f;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::Logic
