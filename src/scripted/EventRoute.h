#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the live event's popup: on the dashboard, once the popup sequence
// is done and the event's steps are built, it taps the event button, leaves the popup up a while, then
// closes it by its close button. Each wait is bounded; one that runs out ends the walk with an error
// line naming what did not show.
class EventRoute {
public:
    static constexpr std::string_view LOG = "EventRoute";
    static constexpr std::string_view NAME = "event";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
