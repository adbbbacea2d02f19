#pragma once

#include <string>

#include "duel/client/MessageSource.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// A player is ready, or no longer ready.
class ReadyUpdateLobby {
public:
    ReadyUpdateLobby(std::string playerProfileId, bool isReady, MessageSource source)
        : Source(source), PlayerProfileId(std::move(playerProfileId)), IsReady(isReady) {}

    const MessageSource Source;
    const std::string PlayerProfileId;
    const bool IsReady;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
