#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/rewards/NewRewardModel.h"
#include "contracts/api/records/FMissionGoal.h"
#include "contracts/common/CommonEnums.h"
#include "utils/OrderedMap.h"

namespace VMR::Platform {
class Sprite;
}

namespace VMR::Core::Scenes::Transition::Success::Logic {

enum class SuccessStatusFilter : int32_t { ALL = 0, CLAIMABLE = 1, COMPLETED = 2 };

// The filter of one group request; read when the request is built, so its owner may change it afterwards.
struct SuccessMissionsFilterModel {
    SuccessStatusFilter Status = SuccessStatusFilter::ALL;
    std::optional<DTO::TcgCommon::MissionGeneralCategory> Category;
};

// One step of an achievement as shown. A copy holds the same reward models as its source.
struct SuccessMissionModel {
    std::string Uuid;
    // Shared by every step of one achievement.
    std::string Id;
    std::string Title;
    std::string Description;
    DTO::TcgApi::FMissionGoal Goal;
    int32_t RewardGroupExp = 0;
    int32_t CurrentProgress = 0;
    int32_t TotalProgress = 0;
    int32_t TotalStepCount = 0;
    float PercentCompletion = 0.0f;
    bool IsCompleted = false;
    bool IsClaimed = false;
    bool IsStepMission = false;
    std::optional<DTO::TcgCommon::MissionGeneralCategory> Category;
    // The achievement points come last.
    std::vector<Services::Cards::NewRewardModelPtr> Rewards;
    std::shared_ptr<Platform::Sprite> CategoryIcon;
};

using SuccessMissionModelPtr = std::shared_ptr<SuccessMissionModel>;

// The loaded achievement group.
struct SuccessMissionsGroupModel {
    std::string Uuid;
    int32_t CurrentProgress = 0;
    int32_t MaxProgress = 0;
    int32_t Tier = 0;
    int32_t TierMax = 0;
    int32_t CountRewardClaimed = 0;
    float PercentageProgress = 0.0f;
    // Steps by mission id: ids in the order of their first status, steps in the server's order. Absent
    // when the server sent no statuses.
    std::optional<Utils::OrderedMap<std::vector<SuccessMissionModelPtr>>> Missions;
};

using SuccessMissionsGroupPtr = std::shared_ptr<const SuccessMissionsGroupModel>;

}  // namespace VMR::Core::Scenes::Transition::Success::Logic
