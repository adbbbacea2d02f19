#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the daily missions: from the dashboard it opens the missions as
// the dashboard does, waits for their tiles, then taps the quit footer and waits for the dashboard
// again; then it opens the achievements over the dashboard, opens and confirms their filters and closes
// them. Each wait is bounded; one that runs out ends the walk with an error line naming what did not show.
class MissionsRoute {
public:
    static constexpr std::string_view LOG = "MissionsRoute";
    static constexpr std::string_view NAME = "missions";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
