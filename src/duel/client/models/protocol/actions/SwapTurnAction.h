/*
 * Announces the state of the new turn: its number, whose it is, whether play is allowed or paused,
 * each side's playable power per turn and the end time. All of it is fixed at construction.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "utils/DateTime.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// The turn passed.
class SwapTurnAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::SWAP_TURN;

    // Three bools and then two int32_t values stand side by side, so only their order tells them
    // apart: turn owner, permission, pause, then the player's power before the opponent's.
    SwapTurnAction(int32_t turnNumber, bool isPlayersTurn, bool isPlayerAllowedToPlay, bool isPaused,
                   int32_t playerPlayablePowerEachTurn, int32_t opponentPlayablePowerEachTurn,
                   Utils::DateTime turnEndDate, MessageSource source)
        : Source(source),
          TurnNumber(turnNumber),
          IsPlayersTurn(isPlayersTurn),
          IsPlayerAllowedToPlay(isPlayerAllowedToPlay),
          IsPaused(isPaused),
          PlayerPlayablePowerEachTurn(playerPlayablePowerEachTurn),
          OpponentPlayablePowerEachTurn(opponentPlayablePowerEachTurn),
          TurnEndDate(turnEndDate) {}

    const MessageSource Source;
    const int32_t TurnNumber;
    const bool IsPlayersTurn;
    // Separate from IsPlayersTurn, and the constructor does not link them; read this flag rather
    // than inferring permission from whose turn it is.
    const bool IsPlayerAllowedToPlay;
    const bool IsPaused;
    const int32_t PlayerPlayablePowerEachTurn;
    const int32_t OpponentPlayablePowerEachTurn;
    const Utils::DateTime TurnEndDate;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
