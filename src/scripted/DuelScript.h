#pragma once

#include <string>
#include <string_view>

#include "platform/task/Tasks.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Services::Scripted {

// The scripted player's duel, played through injected input only: at the mulligan it marks the first two
// cards and validates; on each of its turns it drags the first playable card of the hand onto the first
// free cell, drags one card onto the HUD's discard zone once in the duel, and ends the turn with the HUD's
// button; then it waits for the end step and the result. Every move is logged. Each wait is bounded; one
// that runs out ends the duel's walk with an error line naming what did not come.
class DuelScript {
public:
    static constexpr std::string_view LOG = "DuelScript";
    static constexpr double WAIT_SECONDS = 60.0;
    // The HUD's end-turn button: the player's attack widget in the footer.
    static constexpr std::string_view END_TURN_BUTTON = "PlayUiCanvas/Footer/Attack";
    // The HUD's discard zone, shown in the attack's place while a card is selected.
    static constexpr std::string_view DISCARD_ZONE = "PlayUiCanvas/Footer/Discard";

    // From the duel root's arrival (the initialise step held) to the result; false after an error line.
    static Platform::Task<bool> PlayAsync(Platform::DiContainer& application);
};

}  // namespace VMR::Core::Services::Scripted
