#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's chest opening: the inventory walk to the first chest's booster panel (unless it
// shows already), then its
// Open button; the chest animation plays, the booster opening is torn and its cards tapped through, the card rewards and the other rewards go through the reward
// overlay's own rules, the route taps the summary's button once it has shown a while, then each page of
// the collection progress, and waits for the inventory to come back. Each wait is bounded; one that runs
// out ends the walk with an error line naming what did not show.
class ChestsRoute {
public:
    static constexpr std::string_view LOG = "ChestsRoute";
    static constexpr std::string_view NAME = "chests";
    // The chest animation and the content's "not ready" answers come before the result.
    static constexpr double WAIT_SECONDS = 60.0;
    // The summary and each progress page stay this long before their tap, so a run's pictures show them.
    static constexpr double DWELL_SECONDS = 3.0;
    // More pages than an opening's card sets ever give.
    static constexpr int MAX_PROGRESS_PAGES = 20;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
    // From a booster panel on show: its Open button, the opening's overlays played through, back to the
    // inventory.
    static Platform::Task<> OpenFromPanelAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
