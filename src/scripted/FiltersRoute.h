#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the filter panel: from the dashboard it taps the footer's Collection
// tab, asks the collection's filters for the deck editor's panel and bar and opens the panel as a screen's
// filter button does, taps the FIRE and the 625-1000 toggles, lets the panel show a moment, closes it by
// its back button and taps the Arena tab back to the dashboard. Each wait is bounded; one that runs out
// ends the walk with an error line naming what did not show.
class FiltersRoute {
public:
    static constexpr std::string_view LOG = "FiltersRoute";
    static constexpr std::string_view NAME = "filters";
    static constexpr double WAIT_SECONDS = 30.0;
    // Long enough for a screenshot of the open panel.
    static constexpr double SHOW_SECONDS = 4.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
