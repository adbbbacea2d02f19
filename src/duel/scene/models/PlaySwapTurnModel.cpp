/*
 * Builds the read-only record of a turn, either from single values or from a protocol action; the
 * second way delegates to the first, so the fields are filled in one place.
 */
#include "duel/scene/models/PlaySwapTurnModel.h"

#include "duel/client/models/protocol/actions/SwapTurnAction.h"

namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models {

// Three bools and two power amounts stand side by side, told apart by position only: the player's
// amount comes before the opponent's.
PlaySwapTurnModel::PlaySwapTurnModel(int32_t turnNumber, bool isPlayersTurn, bool isPlayerAllowedToPlay,
                                     bool isPaused, int32_t playerPlayablePowerEachTurn,
                                     int32_t opponentPlayablePowerEachTurn, Core::Utils::DateTime turnEndAt)
    : TurnNumber(turnNumber),
      IsPlayersTurn(isPlayersTurn),
      IsPlayerAllowedToPlay(isPlayerAllowedToPlay),
      IsPaused(isPaused),
      PlayerPlayablePowerEachTurn(playerPlayablePowerEachTurn),
      OpponentPlayablePowerEachTurn(opponentPlayablePowerEachTurn),
      TurnEndAt(turnEndAt) {}

// Reading the action's fields needs its full type, which the header only forward declares.
PlaySwapTurnModel::PlaySwapTurnModel(
    const Core::Services::Duel::Models::Protocol::Actions::SwapTurnAction& action)
    : PlaySwapTurnModel(action.TurnNumber, action.IsPlayersTurn, action.IsPlayerAllowedToPlay,
                        action.IsPaused, action.PlayerPlayablePowerEachTurn,
                        action.OpponentPlayablePowerEachTurn, action.TurnEndDate) {}

}  // namespace VMR::Core::Scenes::Main::Play::Root::Gameplay::Models
