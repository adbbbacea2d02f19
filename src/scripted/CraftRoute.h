#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk to the craft view: from the dashboard it taps the footer's Collection tab and
// the sets screen's global mode, scrolls to an off-chain copy below rank 4, taps it, its craft button, the
// wheel's number 4 and the validation, and waits for the power-up's end; quits back to the list, scrolls to
// an off-chain copy of rank 5, taps it, its craft button and the validation of its awakening, leaves the
// reward screen by its next button once it shows, waits for the awakening's end, then quits back and taps
// the Arena tab. A wait that runs out ends the walk with an error line naming what did not show.
class CraftRoute {
public:
    static constexpr std::string_view LOG = "CraftRoute";
    static constexpr std::string_view NAME = "craft";
    static constexpr double WAIT_SECONDS = 30.0;
    static constexpr double SHOW_SECONDS = 2.0;
    static constexpr int TARGET_RANK = 4;
    static constexpr float SCROLL_STEP = 270.0f;
    static constexpr int MAX_SCROLLS = 12;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
