#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"
#include "duel/scene/models/PlayCardModel.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// A card was added to the local side's hand.
class HandCardInsertAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::HAND_CARD_INSERT;

    HandCardInsertAction(std::shared_ptr<PlayCardModel> card, MessageSource source)
        : Source(source), Card(std::move(card)) {}

    const MessageSource Source;
    const std::shared_ptr<PlayCardModel> Card;

    // Filled by the duel scene's enricher before the action is published; zero or none until then.
    float Delay() const { return _delay; }
    void Enrich(float delay) { _delay = delay; }

private:
    float _delay = 0;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
