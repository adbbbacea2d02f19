#pragma once

#include "duel/client/MessageSource.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// The lobby was closed.
class CloseLobby {
public:
    explicit CloseLobby(MessageSource source) : Source(source) {}

    const MessageSource Source;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
