#pragma once

#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's walk to the deck editor: from the dashboard's new-deck request to the deck list,
// the choice closed, the first deck's page, its editor button, the editor with its pool, a pool card
// tapped into the deck and a strip slot tapped out again, the element wheel opened and closed by the back
// key, then quit to the deck page, to the list and to the card sets, and the Arena tab back to the
// dashboard. Nothing is saved. A wait that runs out ends the walk with an error line naming what did not
// show.
class DeckEditionRoute {
public:
    static constexpr std::string_view LOG = "DeckEditionRoute";
    static constexpr std::string_view NAME = "deckedition";
    static constexpr double WAIT_SECONDS = 30.0;
    // Long enough for a screenshot of each state.
    static constexpr double SHOW_SECONDS = 3.0;

    static Platform::Task<> WalkAsync(Platform::DiContainer& container);
};

}  // namespace VMR::Core::Services::Scripted
