#pragma once

#include <string>

namespace VMR::Core::Scenes::Main::Dashboard {

// What the dashboard is asked to show when it is pushed: the perks page open, and the token balance text.
struct DashboardBundle {
    bool OpenPerks = false;
    std::string StartTokens = "0";
};

}  // namespace VMR::Core::Scenes::Main::Dashboard
