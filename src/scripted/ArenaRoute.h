#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk into the arena: from the dashboard it turns the game-mode carousel to
// Ranked with its arrow, presses Play, taps the arena's first deck, presses Fight, waits for the versus
// overlay's search and quits it with the footer's quit, then waits for the dashboard again. Each wait is
// bounded; one that runs out ends the walk with an error line naming what did not show.
class ArenaRoute {
public:
    static constexpr std::string_view LOG = "ArenaRoute";
    static constexpr std::string_view NAME = "arena";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
    // The walk as far as the versus overlay's search: true once it searches, false after an error line.
    static Platform::Task<bool> FightAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
