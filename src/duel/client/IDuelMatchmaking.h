#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cards/DeckFilters.h"
#include "contracts/game/records/FLobby.h"
#include "net/http/NetworkResponse.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Duel {

// What the duel's bootstrap asks of the matchmaking above it to start a duel or take the lobby's hand-over
// (with ILobbyHandOver). The matchmaking's deck selection, queue and lobby calls implement them.

// The deck a duel is played with.
class IDuelDeckPicker {
public:
    virtual ~IDuelDeckPicker() = default;
    // The deck uuid; blank when the player picked none or the token is cancelled.
    virtual Platform::Task<std::string> GetOrSelectDeckAsync(Cards::DeckFilters filters, Platform::CancellationToken token) = 0;
};

// The matchmaking queue a duel is found through.
class IDuelQueue {
public:
    // A refusal that carries no server error still has to read as one.
    static constexpr std::string_view REFUSED_TEXT = "Could not enter the queue.";

    virtual ~IDuelQueue() = default;
    virtual bool IsInQueue() const = 0;
    // Leaves the ranked flag as it is.
    virtual void Clear() = 0;
    // No text when the player is now in the queue, else the text to show; a refusal is never blank.
    virtual Platform::Task<std::optional<std::string>> JoinAsync(std::string deckUuid, bool isRanked,
                                                                 Platform::CancellationToken token) = 0;
    // True when the queue was left.
    virtual Platform::Task<bool> LeaveAsync(Platform::CancellationToken token) = 0;
};

// The friendly lobby on the server: the pending one read, the current one left.
class ILobbyServer {
public:
    using LobbyResponse = Systems::Network::Http::NetworkResponse<std::optional<DTO::TcgGame::FLobby>>;
    using BoolResponse = Systems::Network::Http::NetworkResponse<bool>;

    virtual ~ILobbyServer() = default;
    // No data for no lobby.
    virtual Platform::Task<LobbyResponse> GetLobbyAsync(Platform::CancellationToken token) = 0;
    virtual Platform::Task<BoolResponse> LeaveLobbyAsync(Platform::CancellationToken token) = 0;
};

}  // namespace VMR::Core::Services::Duel
