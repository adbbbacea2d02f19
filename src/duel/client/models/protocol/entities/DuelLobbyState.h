#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/game/records/FLobby.h"
#include "duel/client/models/protocol/entities/DuelCustomOptions.h"
#include "duel/client/models/protocol/entities/DuelCustomOptionsAvailableValues.h"
#include "duel/client/models/protocol/entities/DuelLobbyParticipant.h"
#include "duel/client/models/protocol/entities/DuelSpectator.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// A whole friendly-duel lobby as the server reports it.
class DuelLobbyState {
public:
    using SpectatorList = std::optional<std::vector<DuelSpectator>>;

    DuelLobbyState(std::string code, std::shared_ptr<const DuelCustomOptions> customOptions,
                   std::shared_ptr<const DuelLobbyParticipant> host, std::shared_ptr<const DuelLobbyParticipant> joiner,
                   SpectatorList spectators);
    explicit DuelLobbyState(const DTO::TcgGame::FLobby& record);

    // The player whose events a new spectator follows first: the host, else the joiner, else "".
    std::string GetDefaultSpectatedProfileId() const;

    const std::string Code;
    // The shared default options when the server sent none.
    const std::shared_ptr<const DuelCustomOptions> CustomOptions;
    const std::shared_ptr<const DuelCustomOptionsAvailableValues> CustomOptionsAvailableValues;
    const std::shared_ptr<const DuelLobbyParticipant> Host;
    const std::shared_ptr<const DuelLobbyParticipant> Joiner;
    // Absent (not empty) when nobody watches.
    const SpectatorList Spectators;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
