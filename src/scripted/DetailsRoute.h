#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk to the card pages: from the dashboard it taps the footer's Collection tab,
// opens the first set, opens the details of its first design and waits for the pager, goes back to the
// sets screen, switches it to the global mode, taps the first owned copy and waits for its item page,
// then quits back and taps the Arena tab. A wait that runs out ends the walk with an error line naming
// what did not show.
class DetailsRoute {
public:
    static constexpr std::string_view LOG = "DetailsRoute";
    static constexpr std::string_view NAME = "details";
    static constexpr double WAIT_SECONDS = 30.0;
    static constexpr double SHOW_SECONDS = 3.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
