#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's whole duel: from the dashboard into the arena's Ranked search as the arena walk
// does (Play, the first deck, Fight), then, once the search has found its opponent, the match played by
// the duel script to its result.
class DuelRoute {
public:
    static constexpr std::string_view LOG = "DuelRoute";
    static constexpr std::string_view NAME = "duel";
    // The search and the versus overlay come first.
    static constexpr double MATCH_SECONDS = 60.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
