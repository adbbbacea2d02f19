/*
 * A plain value record of one player's profile, with a default for each scalar and absence spelled
 * out where zero would mislead.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/api/records/FCollectionStatistics.h"
#include "contracts/common/CommonEnums.h"
#include "profile/logic/NewProfileInfoModel.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// The wider profile record, with the duel counts and ratios the overlay does not show.
struct ProfileInfoModel {
    ProfileInfoModel() = default;
    // Member defaults apply first, then CopyAllButRestriction fills the record. The implicit copy
    // constructor takes every member, IsProfileRestricted included, so the two are not
    // interchangeable.
    explicit ProfileInfoModel(const ProfileInfoModel* source) { CopyAllButRestriction(*this, source); }

    bool IsProfileRestricted = false;
    std::string Username;
    int UserLevel = 0;
    int CurrentExp = 0;
    int NextLevelExp = 0;
    int CollectionPercentage = 0;
    int FoilPercentage = 0;
    DTO::TcgCommon::ERating Rank = DTO::TcgCommon::ERating::UNRANKED;
    int GeneralMissionPoints = 0;
    int RankedCount = 0;
    int RankedVictoryCount = 0;
    // Copying the record copies the pointers, so both records share the same card objects.
    std::vector<std::shared_ptr<Services::Cards::CardModel>> PresetCards;
    // Absent differs from 0: a player can have no points at all, or exactly zero of them.
    std::optional<int> RankPoints;
    int MissionsAchieved = 0;
    int NormalPlayed = 0;
    int RankedPlayed = 0;
    int NormalVictories = 0;
    int RankedVictories = 0;
    // Optional like RankedRatio, so a missing ratio is not mistaken for 0.0.
    std::optional<double> NormalRatio;
    std::optional<double> RankedRatio;
    UserCosmeticInfoModel UserCosmeticInfo;
    std::optional<DTO::TcgApi::FCollectionStatistics> CollectionStat;
    float Em = 0.0f;
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
