/*
 * Carries only a number of cards, not the cards themselves, and needs no side flag.
 */
#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// The number of cards in the opponent's hand.
class OpponentHandSizeUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE =
        DTO::TcgCommon::ActionTypes::OPPONENT_HAND_SIZE_UPDATE;

    OpponentHandSizeUpdateAction(int32_t opponentHandSize, MessageSource source)
        : Source(source), OpponentHandSize(opponentHandSize) {}

    const MessageSource Source;
    // A total rather than a difference, so applying the same action twice still gives the same
    // hand size.
    const int32_t OpponentHandSize;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
