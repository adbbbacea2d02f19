#pragma once

#include <string>
#include <utility>

#include "matchmaking/DeckSelectionService.h"
#include "matchmaking/LobbyService.h"

namespace VMR::Tests::DuelTesting {

// Never in a lobby: a join or a recovery of a stand-in script goes straight to its duel.
class ScriptLobby final : public Core::Services::Matchmaking::LobbyService {
public:
    void Clear() override {}
    bool IsInLobby() const override { return false; }
    void Set(const Core::Services::Duel::Models::Protocol::Entities::DuelLobbyState&, Core::Services::Duel::LobbyRole) override {}
};

// Always the script's own deck.
class ScriptDeck final : public Core::Services::Matchmaking::DeckSelectionService {
public:
    explicit ScriptDeck(std::string deck) : _deck(std::move(deck)) {}
    Platform::Task<std::string> GetOrSelectDeckAsync(Core::Services::Cards::DeckFilters, Platform::CancellationToken) override {
        co_return _deck;
    }

private:
    std::string _deck;
};

}  // namespace VMR::Tests::DuelTesting
