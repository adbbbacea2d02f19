#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk through the own profile: from the dashboard it opens the profile as the
// dashboard's profile button does, waits for the loaded page, opens the cosmetic editor from the options
// menu and leaves it with its close button (which saves the unchanged choice), then quits the profile and waits for the dashboard's footer.
// Each wait is bounded; one that runs out ends the walk with an error line naming what did not show.
class ProfileRoute {
public:
    static constexpr std::string_view LOG = "ProfileRoute";
    static constexpr std::string_view NAME = "profile";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
