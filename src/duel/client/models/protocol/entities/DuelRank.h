/*
 * Pairs a player's points with the rating.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "contracts/game/records/FUserRank.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// Both values are taken as given: the rating is not calculated from the points, nor checked
// against them.
class DuelRank {
public:
    DuelRank(int32_t points, DTO::TcgCommon::ERating rank) : Points(points), Rank(rank) {}
    explicit DuelRank(const DTO::TcgGame::FUserRank& record) : DuelRank(record.Points, record.Rank) {}

    const int32_t Points;
    const DTO::TcgCommon::ERating Rank;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
