#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk to the automatic-deck wizard: from the dashboard's new-deck request to the
// deck list's new-deck choice, its automatic-deck button, the wizard's element wheel with one element
// chosen, its first blast step, then the wizard's back button twice back to the deck list, quit to the
// card sets and the Arena tab back to the dashboard. Nothing is asked of the server's deck builder. A wait
// that runs out ends the walk with an error line naming what did not show.
class AutoDeckRoute {
public:
    static constexpr std::string_view LOG = "AutoDeckRoute";
    static constexpr std::string_view NAME = "autodeck";
    static constexpr double WAIT_SECONDS = 30.0;
    // Long enough for a screenshot of each state.
    static constexpr double SHOW_SECONDS = 3.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
