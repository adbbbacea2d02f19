#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/game/records/FGameMessage.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// The stream of one spectated player, parsed when it is built.
class SpectatorEvents {
public:
    static constexpr std::string_view LOG = "SpectatorEvents";

    SpectatorEvents(std::string playerProfileId, std::string rawEvent);

    const std::string PlayerProfileId;
    const std::string RawEvents;
    // Absent when the text is blank or does not parse (logged); the relay then skips the entry.
    const std::optional<std::vector<DTO::TcgGame::FGameMessage>> ParsedEvents;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
