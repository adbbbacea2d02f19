#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "duel/client/MessageSource.h"
#include "duel/client/models/protocol/lobby/DeckSelectionSpecialAttackLobby.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Lobby {

// A player picked a deck.
class DeckSelectionLobby {
public:
    DeckSelectionLobby(std::string playerProfileId, int32_t power, std::string cardBack,
                       std::optional<std::vector<DeckSelectionSpecialAttackLobby>> specialAttacks, MessageSource source)
        : Source(source), PlayerProfileId(std::move(playerProfileId)), Power(power), CardBack(std::move(cardBack)),
          SpecialAttacks(std::move(specialAttacks)) {}

    const MessageSource Source;
    const std::string PlayerProfileId;
    // The deck's power.
    const int32_t Power;
    const std::string CardBack;
    // Absent (not empty) when the deck has no blast.
    const std::optional<std::vector<DeckSelectionSpecialAttackLobby>> SpecialAttacks;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Lobby
