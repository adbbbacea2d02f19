#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "contracts/api/records/FMissionGoal.h"
#include "contracts/common/CommonEnums.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Scenes::Main::Mission::Logic {

// One mission as shown on screen. A copy holds the same reward models as its source.
struct MissionModelV2 {
    std::string Uuid;
    std::string Id;
    std::string Title;
    std::string Description;
    DTO::TcgApi::FMissionGoal Goal;
    int32_t RewardGroupExp = 0;
    int32_t CurrentProgress = 0;
    int32_t TotalProgress = 0;
    // Not clamped: an advancement past the goal reads above 100.
    float PercentCompletion = 0.0f;
    bool IsCompleted = false;
    bool IsClaimed = false;
    bool IsStepMission = false;
    std::optional<DTO::TcgCommon::MissionGeneralCategory> Category;
    std::vector<Services::Cards::NewRewardModelPtr> Rewards;
    std::shared_ptr<Platform::Sprite> CategoryIcon;
};

using MissionModelV2Ptr = std::shared_ptr<MissionModelV2>;

}  // namespace VMR::Core::Scenes::Main::Mission::Logic
