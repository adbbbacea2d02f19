#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk to the deck list: from the dashboard it asks for a new deck as the arena's
// new-deck command does, waits for the deck list with its new-deck choice, closes the choice, opens the
// first deck's page with its blast panel, its statistics, its card backs, its element wheel and its
// showcase selection, quits back to the list, quits to the card sets and taps the footer's Arena tab back
// to the dashboard. A wait that runs out ends the walk with
// an error line naming what did not show.
class DecksRoute {
public:
    static constexpr std::string_view LOG = "DecksRoute";
    static constexpr std::string_view NAME = "decks";
    static constexpr double WAIT_SECONDS = 30.0;
    // Long enough for a screenshot of the choice, then of the list.
    static constexpr double SHOW_SECONDS = 3.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
