#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the collection: from the dashboard it taps the footer's Collection
// tab, waits for the collection's start branch and its filter panel, lets the screen show a moment, then
// taps the Arena tab back to the dashboard. Each wait is bounded; one that runs out ends the walk with an
// error line naming what did not show.
class CollectionRoute {
public:
    static constexpr std::string_view LOG = "CollectionRoute";
    static constexpr std::string_view NAME = "collection";
    static constexpr double WAIT_SECONDS = 30.0;
    // Long enough for a screenshot of the start branch.
    static constexpr double SHOW_SECONDS = 4.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
