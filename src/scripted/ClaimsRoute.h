#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the shop's daily claim and conversion: from the dashboard it opens
// the shop, scrolls to the Rir block, claims the daily Rir (its rewards gone through in the reward
// overlay, the content reloaded), converts Vudoru once through the conversion popup, and goes back to
// the dashboard. Each wait is bounded; one that runs out ends the walk with an error line.
class ClaimsRoute {
public:
    static constexpr std::string_view LOG = "ClaimsRoute";
    static constexpr std::string_view NAME = "claims";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
