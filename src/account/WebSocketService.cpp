/*
 * Runs an API socket and a game socket, each with its own handler and cancellation source. User
 * events open and close the API socket, while the game socket follows explicit connect and
 * disconnect calls. Initialize has to come before the connect, disconnect and header calls,
 * because it creates the handlers they dereference. The enabled flags sent to the status service
 * say that a channel is wanted, not that its socket is open.
 */
#include "account/WebSocketService.h"

#include "account/NetworkStatusService.h"
#include "account/UserService.h"
#include "net/websocket/WebSocketSecrets.h"
#include "systems/env/NetworkConfig.h"
#include "utils/Cryptography.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Network {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Systems::Network::ConnectionState;

WebSocketService::WebSocketService(Systems::Network::NetworkConfig& config,
                                   Systems::Network::WebSocket::WebSocketSecrets& secrets, NetworkStatusService& status,
                                   User::UserService& users)
    : _config(config), _secrets(secrets), _status(status), _users(users) {}

WebSocketService::~WebSocketService() = default;

void WebSocketService::Initialize() {
    const auto& urls = _config.Current();
    // Both handlers are made before the subscriptions because the callbacks below dereference
    // them.
    _api = std::make_unique<ApiWebSocketHandler>(urls.ApiWebSocket);
    _game = std::make_unique<GameWebSocketHandler>(urls.GameWebSocket);
    _disposables.Add(_users.UserConnectionEvent().Subscribe([this](const Platform::Unit&) { OnUserConnection(); }));
    _disposables.Add(_users.CurrentUserRx().Subscribe([this](const User::UserService::UserPtr& user) {
        // A present user needs nothing here: opening is left to the connection event.
        if (user) return;
        _status.SetApiEnabled(false);
        Extensions::CancelAndDispose(_apiToken);
        _apiToken.reset();
        _api->Close();
    }));
}

void WebSocketService::Dispose() {
    _disposables.Dispose();
    Extensions::CancelAndDispose(_apiToken);
    Extensions::CancelAndDispose(_gameToken);
    _apiToken.reset();
    _gameToken.reset();
    // The handlers are null if Dispose comes without an earlier Initialize.
    if (_api) _api->Dispose();
    if (_game) _game->Dispose();
}

void WebSocketService::OnUserConnection() {
    const auto user = _users.CurrentUserRx().Value();
    // Without the IV values the key is empty too: the decipher stays off.
    const auto settings = _secrets.Iv();
    // The IV depends on the player's Uuid, so it is derived again at each connection rather than
    // once at start-up.
    const auto iv = settings ? Utils::Cryptography::DeductIv(user ? user->Uuid : std::string(), Utils::Cryptography::IV_LENGTH,
                                                             settings->Offset, settings->CountedLetter)
                             : std::string();
    // The game socket is not opened here; it gets its secrets now so that they are in place when
    // ConnectToGameAwaitable runs later.
    _game->SetSecrets(_secrets.Key(), iv);
    // Not awaited, and the result is dropped: the channel is marked enabled below whether or not
    // the socket has opened yet.
    ConnectToApiAwaitable().Forget();
    _status.SetApiEnabled(true);
}

void WebSocketService::SetHeader(const std::string& accessToken) {
    _api->SetHeader(accessToken);
    _game->SetHeader(accessToken);
}

Platform::Task<bool> WebSocketService::ConnectToApiAwaitable() {
    // Returns before renewing the token, since renewal would cancel the one the open socket was
    // started with.
    if (_api->CurrentState() == ConnectionState::Connected) co_return true;
    _apiToken = Extensions::Renew(_apiToken);
    co_return co_await _api->OpenAndlistenAsync(_apiToken->Token());
}

Platform::Task<bool> WebSocketService::ConnectToGameAwaitable() {
    // Set ahead of the connected check, so a call that finds the socket already open marks the
    // channel too.
    _status.SetGameEnabled(true);
    if (_game->CurrentState() == ConnectionState::Connected) co_return true;
    _gameToken = Extensions::Renew(_gameToken);
    // A copy is kept because DisconnectFromGame can reset _gameToken while the awaits below are
    // suspended.
    const auto token = _gameToken->Token();
    const bool opened = co_await _game->OpenAndlistenAsync(token);
    if (!opened) {
        _log.Error("Failed to open the game WS!");
        co_return false;
    }
    bool answered = false;
    try {
        answered = co_await _game->PingWithRetryAsync(GameWebSocketHandler::PING_MAX_FAIL_COUNT, token);
    } catch (const Platform::OperationCanceledException&) {
        // Cancellation comes from a disconnect, a disposal or a newer attempt. Closing the socket
        // here could cut off that newer attempt.
        co_return false;
    }
    // An open socket is not enough: a ping must be answered too. Otherwise the socket is closed,
    // so that the next call does not take the shortcut for a connected one.
    if (!answered) {
        _log.Error("Failed to ping the game WS!");
        DisconnectFromGame();
        co_return false;
    }
    co_return true;
}

void WebSocketService::DisconnectFromGame() {
    _status.SetGameEnabled(false);
    Extensions::CancelAndDispose(_gameToken);
    _gameToken.reset();
    _game->Close();
}

// Unlike the reaction to a missing user in Initialize, this leaves the API channel's enabled flag
// as it was.
void WebSocketService::DisconnectFromAPI() {
    Extensions::CancelAndDispose(_apiToken);
    _apiToken.reset();
    _api->Close();
}

}  // namespace VMR::Core::Services::Network
