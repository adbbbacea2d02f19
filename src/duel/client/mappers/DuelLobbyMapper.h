#pragma once

#include <memory>
#include <string_view>

#include "contracts/game/records/FLobbyMessage.h"
#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/DuelLobby.h"

namespace VMR::Core::Services::Duel::Mappers {

// Lobby records into lobby events; none (with an error line) for a type it does not map.
class DuelLobbyMapper {
public:
    static constexpr std::string_view LOG = "DuelLobbyMapper";

    std::shared_ptr<const Models::Protocol::DuelLobby> Map(const DTO::TcgGame::FLobbyMessage& message,
                                                           MessageSource source) const;
};

}  // namespace VMR::Core::Services::Duel::Mappers
