#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "account/ApiWebSocketHandler.h"
#include "account/GameWebSocketHandler.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {
class NetworkConfig;
namespace WebSocket {
class WebSocketSecrets;
}
}  // namespace VMR::Core::Systems::Network

namespace VMR::Core::Services::User {
class UserService;
}

namespace VMR::Core::Services::Network {

class NetworkStatusService;

// The two server-push channels: the API socket opens when a player signs in and closes when the player
// goes; the game socket opens (and is checked with pings) only when the duel client asks for it.
class WebSocketService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "WebSocketService";

    using Inject = Platform::Deps<Systems::Network::NetworkConfig, Systems::Network::WebSocket::WebSocketSecrets,
                                  NetworkStatusService, User::UserService>;
    WebSocketService(Systems::Network::NetworkConfig& config, Systems::Network::WebSocket::WebSocketSecrets& secrets,
                     NetworkStatusService& status, User::UserService& users);
    ~WebSocketService() override;

    void Initialize() override;
    void Dispose() override;

    // Created at initialisation.
    ApiWebSocketHandler& Api() { return *_api; }
    GameWebSocketHandler& Game() { return *_game; }

    // Both handlers send the token at their next open; an open socket keeps the header it opened with.
    void SetHeader(const std::string& accessToken);
    // True when the API socket is (or has just been) opened.
    Platform::Task<bool> ConnectToApiAwaitable();
    // Marks the game channel enabled, then opens and checks the game socket unless it is connected.
    Platform::Task<bool> ConnectToGameAwaitable();
    void DisconnectFromGame();
    void DisconnectFromAPI();

private:
    void OnUserConnection();

    Systems::Network::NetworkConfig& _config;
    Systems::Network::WebSocket::WebSocketSecrets& _secrets;
    NetworkStatusService& _status;
    User::UserService& _users;
    Utils::Logging::Log _log{LOG};
    std::unique_ptr<ApiWebSocketHandler> _api;
    std::unique_ptr<GameWebSocketHandler> _game;
    std::unique_ptr<Platform::CancellationTokenSource> _apiToken;
    std::unique_ptr<Platform::CancellationTokenSource> _gameToken;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Services::Network
