#pragma once

#include <memory>
#include <string_view>

#include "net/ConnectionState.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Network {
class WebSocketService;
class NetworkStatusService;
}  // namespace VMR::Core::Services::Network
namespace VMR::Core::Services::Pause {
class PauseService;
}

namespace VMR::Core::Services::Reconnection {

// Repairs the two sockets after a drop: the API socket is reopened every second until it is open again,
// and the game side is brought back to the lobby, queue or duel the player was in.
class ReconnectionService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ReconnectionService";
    static constexpr double API_RECONNECTION_DELAY = 1.0;
    static constexpr std::string_view GAME_ENDED_KEY = "play/game-ended-during-disconnect";

    // Bound after every service it watches; the duel-side collaborators are looked up when a game
    // recovery runs, since they may be bound later (or not at all in a build without duels).
    using Inject = Platform::Deps<Platform::DiContainer>;
    explicit ReconnectionService(Platform::DiContainer& container) : _container(container) {}

    void Initialize() override;
    void Dispose() override;

    // Cancels a game recovery still running and starts a new one.
    virtual void Reconnect();

private:
    using ConnectionState = Systems::Network::ConnectionState;

    void OnApiState(ConnectionState state);
    void OnGameState(ConnectionState state);
    void OnReachability(bool reachable);
    bool IsSignedIn() const;
    Platform::Task<> ApiReconnectionAsync(Platform::CancellationToken token);
    Platform::Task<> GameReconnectionAsync(Platform::CancellationToken token);
    void StartGameRecovery();

    Platform::DiContainer& _container;
    User::UserService* _users = nullptr;
    Network::WebSocketService* _sockets = nullptr;
    Network::NetworkStatusService* _status = nullptr;
    Utils::Logging::Log _log{LOG};
    Platform::Task<> _apiTask;
    Platform::Task<> _gameTask;
    std::unique_ptr<Platform::CancellationTokenSource> _apiToken;
    std::unique_ptr<Platform::CancellationTokenSource> _gameToken;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Services::Reconnection
