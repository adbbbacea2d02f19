#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk to a shred: from the dashboard it taps the footer's Collection tab, opens the
// first set, opens the details of its first design with duplicates and taps the stack button, waits for the
// stack's copies, taps the shred button, picks the all-duplicates mode, waits for the preview with one copy
// kept, confirms the shred and lets the player go through the reward overlay, then quits back until the
// footer's tabs show and taps the Arena tab. A wait that runs out ends the walk with an error line naming
// what did not show.
class ShredRoute {
public:
    static constexpr std::string_view LOG = "ShredRoute";
    static constexpr std::string_view NAME = "shred";
    static constexpr double WAIT_SECONDS = 30.0;
    static constexpr double SHOW_SECONDS = 2.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
