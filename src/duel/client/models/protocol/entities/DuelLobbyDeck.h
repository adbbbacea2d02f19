/*
 * Describes a picked deck by its power, its card back and its blasts, immutable once built. The
 * record constructor converts the server's blast list through BlastsOf and then delegates to the
 * plain constructor.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "contracts/game/records/FGqlDeckSpecialAttack.h"
#include "contracts/game/records/FLobbyDeck.h"
#include "duel/client/models/protocol/lobby/DeckSelectionSpecialAttackLobby.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Entities {

// The deck a lobby player picked.
class DuelLobbyDeck {
public:
    using Blasts = std::optional<std::vector<Lobby::DeckSelectionSpecialAttackLobby>>;

    DuelLobbyDeck(int32_t deckPower, std::string cardBack, Blasts specialAttacks)
        : DeckPower(deckPower), CardBack(std::move(cardBack)), SpecialAttacks(std::move(specialAttacks)) {}
    // An absent card back becomes "", so a reader can't tell it from one sent empty.
    explicit DuelLobbyDeck(const DTO::TcgGame::FLobbyDeck& record)
        : DuelLobbyDeck(record.PowerSum, record.CardBack.value_or(""), BlastsOf(record.SpecialAttacks)) {}

    // Absent (not empty) for an absent or empty list.
    static Blasts BlastsOf(const std::optional<std::vector<DTO::TcgGame::FGqlDeckSpecialAttack>>& records) {
        // Folding both cases into one means that a present list holds at least one blast.
        if (!records || records->empty()) return std::nullopt;
        std::vector<Lobby::DeckSelectionSpecialAttackLobby> blasts;
        blasts.reserve(records->size());
        // Keeps the server's order and takes only the name and the level from each record.
        for (const auto& record : *records) blasts.emplace_back(record.Name, record.Level);
        return blasts;
    }

    const int32_t DeckPower;
    const std::string CardBack;
    const Blasts SpecialAttacks;
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Entities
