/*
 * Carries the card that found no room in the hand, along with the message source.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A drawn card that did not fit into the full hand.
class HandOverflowAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::HAND_OVERFLOW;

    HandOverflowAction(std::shared_ptr<PlayCardModel> card, MessageSource source)
        : Source(source), Card(std::move(card)) {}

    const MessageSource Source;
    // The pointer is const but the model is not: a holder can alter the card, and its other owners
    // see the change.
    const std::shared_ptr<PlayCardModel> Card;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
