/*
 * Carries the new list of a lobby's spectators together with the count, the limit and the reason
 * for the change. It is a plain constant value that does no checks of its own.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "contracts/common/CommonEnums.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/entities/DuelSpectator.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// The spectator list changed, and why.
class SpectatorsListUpdateLobby {
public:
    SpectatorsListUpdateLobby(int32_t spectatorsCount, int32_t spectatorsCountMax,
                              DTO::TcgCommon::SpectatorUpdateListReason reason,
                              std::vector<Entities::DuelSpectator> spectators, MessageSource source)
        : Source(source), SpectatorsCount(spectatorsCount), SpectatorsCountMax(spectatorsCountMax), Reason(reason),
          Spectators(std::move(spectators)) {}

    const MessageSource Source;
    // Given by the caller apart from Spectators, not computed from its size, so the two need not
    // agree.
    const int32_t SpectatorsCount;
    const int32_t SpectatorsCountMax;
    const DTO::TcgCommon::SpectatorUpdateListReason Reason;
    const std::vector<Entities::DuelSpectator> Spectators;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
