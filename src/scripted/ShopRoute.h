#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the shop: from the dashboard it taps the footer's shop tab, buys the
// showcase's Rir bundle (its rewards shown by the reward overlay), then the next bundle with money through
// the stand-in's own checkout, which passes its orders by itself. Each wait is bounded; one that runs out
// ends the walk with an error line naming what did not show.
class ShopRoute {
public:
    static constexpr std::string_view LOG = "ShopRoute";
    static constexpr std::string_view NAME = "shop";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
