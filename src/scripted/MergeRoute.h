#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk to the merge: from the dashboard it taps the footer's Collection tab, opens
// the first set whose card designs show a merge tag, taps the first such tag (a COMBO design), waits for
// the merge screen and its ring, taps the action, waits for the craft reward screen, taps through it and
// quits back to the dashboard. A wait that runs out ends the walk with an error line naming what did not
// show.
class MergeRoute {
public:
    static constexpr std::string_view LOG = "MergeRoute";
    static constexpr std::string_view NAME = "merge";
    static constexpr double WAIT_SECONDS = 30.0;
    static constexpr double SHOW_SECONDS = 3.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
