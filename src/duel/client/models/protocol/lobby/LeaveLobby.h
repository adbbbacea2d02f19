#pragma once

#include "duel/client/MessageSource.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// The other player left.
class LeaveLobby {
public:
    explicit LeaveLobby(MessageSource source) : Source(source) {}

    const MessageSource Source;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
