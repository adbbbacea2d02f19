/*
 * Copies the choices offered for the five integer options out of a server record and keeps them
 * immutable.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "contracts/game/records/FLobbyAvailableCustomOptionsValues.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// The values a lobby host may choose; a list the server left out stays absent.
class DuelCustomOptionsAvailableValues {
public:
    // Each list is taken over as it comes, so an empty list stays present and empty and is not
    // turned into an absent one.
    explicit DuelCustomOptionsAvailableValues(const DTO::TcgGame::FLobbyAvailableCustomOptionsValues& record)
        : TurnTimeLimit(record.TurnTimeLimit),
          StartingHealth(record.StartingHealth),
          StartingPlayablePower(record.StartingPlayablePower),
          PlayablePowerEarnedEachTurn(record.PlayablePowerEarnedEachTurn),
          MaximumPlayablePower(record.MaximumPlayablePower) {}

    // Check that a list is present before reading it; the five are independent, and one may be
    // absent while another is filled.
    const std::optional<std::vector<int32_t>> TurnTimeLimit;
    const std::optional<std::vector<int32_t>> StartingHealth;
    const std::optional<std::vector<int32_t>> StartingPlayablePower;
    const std::optional<std::vector<int32_t>> PlayablePowerEarnedEachTurn;
    const std::optional<std::vector<int32_t>> MaximumPlayablePower;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
