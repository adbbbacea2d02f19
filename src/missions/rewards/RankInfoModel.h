#pragma once

#include "contracts/common/CommonEnums.h"

namespace VMR::Core::Scenes::Transition::NewReward::Logic {

// The rank change of a ranked duel, as the end of a duel hands it to the reward overlay.
struct RankInfoModel {
    DTO::TcgCommon::ERating Rank = DTO::TcgCommon::ERating::BRONZE;
    int Points = 0;
    // Negative when points were lost.
    int PointsGained = 0;
    bool IsRankUp = false;
    // The loss of this duel was absorbed by the rank shield.
    bool HasBeenProtected = false;
    int ProtectedForTheNextNRanked = 0;
};

}  // namespace VMR::Core::Scenes::Transition::NewReward::Logic
