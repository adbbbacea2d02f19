#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk into a friendly lobby: from the dashboard it turns the carousel to Custom and
// plays it, creates a lobby on the lobby overlay's method panel, waits in the room (where the stand-in's
// timed peers join, ready and watch), opens and closes the spectator list, then quits through the footer
// and waits for the dashboard. Each wait is bounded; one that runs out ends the walk with an error line.
class LobbyRoute {
public:
    static constexpr std::string_view LOG = "LobbyRoute";
    static constexpr std::string_view NAME = "lobby";
    static constexpr double WAIT_SECONDS = 30.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
