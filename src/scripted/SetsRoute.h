#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk to a set: from the dashboard it taps the footer's Collection tab, waits for
// the sets screen and its set boxes, lets them show a moment, opens the first set's box and waits for the
// set's card designs to be listed, opens the set missions and goes back to the designs, then closes the
// set as its quit does, back to the sets screen and taps the Arena tab back to the dashboard. A wait
// that runs out ends the walk with an error line naming what did not show.
class SetsRoute {
public:
    static constexpr std::string_view LOG = "SetsRoute";
    static constexpr std::string_view NAME = "sets";
    static constexpr double WAIT_SECONDS = 30.0;
    // Long enough for a screenshot of the boxes, then of the set.
    static constexpr double SHOW_SECONDS = 3.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
