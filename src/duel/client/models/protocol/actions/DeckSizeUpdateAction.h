#pragma once

#include <cstdint>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/actions/ActionAliases.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions {

// Cards left in the deck; the record names no side, the scene shows it as the local one's.
class DeckSizeUpdateAction {
public:
    static constexpr DTO::TcgCommon::ActionTypes TYPE = DTO::TcgCommon::ActionTypes::DECK_SIZE_UPDATE;

    DeckSizeUpdateAction(int32_t deckSize, MessageSource source) : Source(source), DeckSize(deckSize) {}

    const MessageSource Source;
    const int32_t DeckSize;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions
