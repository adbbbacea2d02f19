#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the leaderboard: from the dashboard it opens the leaderboard as the
// dashboard's button does, waits for its list and the end of its loading, switches to the reward tab and
// back, then taps the quit footer and waits for the dashboard again. Each wait is bounded; one that runs
// out ends the walk with an error line naming what did not show.
class LeaderboardRoute {
public:
    static constexpr std::string_view LOG = "LeaderboardRoute";
    static constexpr std::string_view NAME = "leaderboard";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
