#pragma once

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// A spectator was expelled from the lobby, and why.
class SpectatorExpulsionLobby {
public:
    SpectatorExpulsionLobby(DTO::TcgCommon::SpectatorUpdateListReason reason, MessageSource source)
        : Source(source), Reason(reason) {}

    const MessageSource Source;
    const DTO::TcgCommon::SpectatorUpdateListReason Reason;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
