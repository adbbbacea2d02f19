#pragma once

#include <cstdint>

#include "contracts/game/GameEnums.h"
#include "contracts/game/records/FGameMessage.h"
#include "duel/client/MessageSource.h"

namespace VMR::Core::Services::Duel::Models::Protocol {

// A game message (probes aside) with the way it reached the client.
class DuelMessage {
public:
    DuelMessage(DTO::TcgGame::FGameMessage message, MessageSource source) : Message(std::move(message)), Source(source) {}

    DTO::TcgGame::MessageTypes Type() const { return Message.Type; }
    int32_t Numbering() const { return Message.Numbering; }

    const DTO::TcgGame::FGameMessage Message;
    const MessageSource Source;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol
