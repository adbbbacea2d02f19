#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the inbox: from the dashboard it opens the inbox, waits for the
// list, taps the first mail, waits for the mail to show (acknowledged when it delivered assets), closes
// it and quits back to the dashboard through the footer. Each wait is bounded; one that runs out ends
// the walk with an error line naming what did not show.
class InboxRoute {
public:
    static constexpr std::string_view LOG = "InboxRoute";
    static constexpr std::string_view NAME = "inbox";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
