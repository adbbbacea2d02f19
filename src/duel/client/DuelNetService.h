#pragma once

#include <optional>
#include <string>

#include "duel/client/models/reconnection/DuelReconnectionData.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}  // namespace VMR::Core::Systems::Network

namespace VMR::Core::Services::Duel {

// The game-server operations that open and close duels: the running duel's history, the AI and raid
// duels, and the matchmaking queues. No state, no log lines of its own.
class DuelNetService {
public:
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<T>;
    using StateResponse = Response<std::optional<Models::Reconnection::DuelReconnectionData>>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit DuelNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~DuelNetService() = default;

    // A success always carries the data, empty when no duel is pending; a failure carries none.
    virtual Platform::Task<StateResponse> GetGameStateAsync(Platform::CancellationToken token);
    // The bool operations: the server accepted when the status is Success and the data true.
    virtual Platform::Task<Response<bool>> StartAIDuelAsync(std::string deckUuid, Platform::CancellationToken token);
    Platform::Task<Response<bool>> StartRaidDuelAsync(std::string deckUuid, Platform::CancellationToken token);
    virtual Platform::Task<Response<bool>> EnterRankedQueueAsync(std::string deckUuid, Platform::CancellationToken token);
    virtual Platform::Task<Response<bool>> EnterEventQueueAsync(std::string deckUuid, Platform::CancellationToken token);
    // A failure stays a failure; its data is true when the server says the player is not in the queue.
    virtual Platform::Task<Response<bool>> LeaveQueueAsync(Platform::CancellationToken token);

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Duel
