#pragma once

#include <optional>

#include "profile/logic/MatchModel.h"

namespace VMR::Core::Scenes::Transition::Profile::Logic {

// What a history row's two gauges show: the scores, each side's half of the bar by the higher score; or,
// without scores, the health values, each gauge its side's share of its maximum.
struct MatchGauges {
    int PlayerPoints = 0;
    int OpponentPoints = 0;
    float PlayerFill = 0.0f;
    float OpponentFill = 0.0f;

    // Absent when the duel has neither both scores nor both health values: the row keeps what it shows.
    static std::optional<MatchGauges> Of(const MatchModel& match);
};

}  // namespace VMR::Core::Scenes::Transition::Profile::Logic
