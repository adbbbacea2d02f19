#pragma once

#include <cstdint>

#include "utils/DateTime.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {
class SwapTurnAction;
}

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// The turn that has just begun.
class PlaySwapTurnModel {
public:
    PlaySwapTurnModel(int32_t turnNumber, bool isPlayersTurn, bool isPlayerAllowedToPlay, bool isPaused,
                      int32_t playerPlayablePowerEachTurn, int32_t opponentPlayablePowerEachTurn,
                      Core::Utils::DateTime turnEndAt);
    // Field by field; the action's turn end date becomes TurnEndAt.
    explicit PlaySwapTurnModel(const Core::Services::Duel::Models::Protocol::Actions::SwapTurnAction& action);

    const int32_t TurnNumber;
    const bool IsPlayersTurn;
    const bool IsPlayerAllowedToPlay;
    const bool IsPaused;
    const int32_t PlayerPlayablePowerEachTurn;
    const int32_t OpponentPlayablePowerEachTurn;
    // Server time.
    const Core::Utils::DateTime TurnEndAt;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
