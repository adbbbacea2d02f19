#pragma once

#include <functional>
#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

struct RouteSteps;

// The scripted player's display opening: from the dashboard (or the inventory, its booster panel closed
// first) it taps the first chest whose type opens as a display box, opens it, tears the front booster by
// a drag across its tear line, taps the cards through one by one, then goes through the result as the
// chest route does. Back on the list it opens a chest that has a booster look alone the same way, its
// booster torn without a box or a chest before it, then quits its panel and taps the Arena tab back to the
// dashboard. Each wait is bounded; one that runs out ends the walk with an error line.
class OpeningRoute {
public:
    static constexpr std::string_view LOG = "OpeningRoute";
    static constexpr std::string_view NAME = "opening";
    // The chest animation and the box come before the boosters.
    static constexpr double WAIT_SECONDS = 60.0;
    // Each step stays on show this long before the next tap, so a run's pictures show it.
    static constexpr double DWELL_SECONDS = 1.5;
    // More taps than a stack of cards ever takes.
    static constexpr int MAX_CARD_TAPS = 10;

    // Its two halves, each walked alone from the dashboard (a run of each takes half as long): the display
    // chest, then its panel closed back on the list; the booster-only chest.
    static constexpr std::string_view DISPLAY_NAME = "opening-display";
    static constexpr std::string_view BOOSTER_NAME = "opening-booster";

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
    static Platform::Task<> WalkDisplayAsync(Platform::DiContainer& container);
    static Platform::Task<> WalkBoosterOnlyAsync(Platform::DiContainer& container);
    // Once an Open was tapped: waits for the display opening overlay, or for `without` when the chest type
    // opens without one (true at once), tears the front booster, taps the cards through and waits for the
    // overlay to go. False, with an error line, when a step did not come.
    static Platform::Task<bool> PlayThroughOverlayAsync(Platform::DiContainer& container, const RouteSteps& steps,
                                                        std::function<bool()> without);
};

}  // namespace VMR::Core::Services::Scripted
