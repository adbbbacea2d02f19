/*
 * Watches the API state, the game state, internet reachability and the pause event, and answers a
 * drop with one of two recovery coroutines. The API loop works on its own socket alone, while a
 * game pass first waits for the API state to be Connected and then picks its route from the lobby,
 * duel and queue presence. Each recovery has its own task, which tells whether it is still
 * pending, and its own token source, which stops it.
 */
#include "account/ReconnectionService.h"

#include <exception>
#include <string>

#include "account/IGameResumption.h"
#include "account/NetworkStatusService.h"
#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "cards/IDuelStatus.h"
#include "overlays/popup/PopupService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/pause/PauseService.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Reconnection {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Extensions::BooleanExtensions;

namespace {

std::string AsText(bool value) { return value ? "True" : "False"; }

}  // namespace


void ReconnectionService::Initialize() {
    // All three lookups come before the first Subscribe: a reactive property gives a new
    // subscriber its current value at once, so a handler reading these pointers can already run
    // inside this method.
    _users = &_container.Resolve<User::UserService>();
    _sockets = &_container.Resolve<Network::WebSocketService>();
    _status = &_container.Resolve<Network::NetworkStatusService>();
    auto& pause = _container.Resolve<Pause::PauseService>();
    _disposables.Add(_status->ApiState().Subscribe([this](const ConnectionState& state) { OnApiState(state); }));
    _disposables.Add(_status->GameState().Subscribe([this](const ConnectionState& state) { OnGameState(state); }));
    _disposables.Add(_status->IsInternetReachable().Subscribe([this](const bool& reachable) { OnReachability(reachable); }));
    _disposables.Add(pause.PauseEvent().Subscribe([this](const bool& paused) {
        // The end of a pause starts a game pass whatever the game state is, replacing one that
        // still runs.
        if (!paused) Reconnect();
    }));
    // An API recovery reopening the socket for nobody would send an empty bearer every second: it ends
    // when the player signs out or the API channel is switched off.
    _disposables.Add(_users->CurrentUserRx().Subscribe([this](const User::UserService::UserPtr& user) {
        // The token source is null until the first API recovery, and this handler already runs
        // once on subscribing.
        if (!user && _apiToken) _apiToken->Cancel();
    }));
    _disposables.Add(_status->IsApiEnabled().Subscribe([this](const bool& enabled) {
        if (!enabled && _apiToken) _apiToken->Cancel();
    }));
}

void ReconnectionService::Dispose() {
    // The subscriptions go first: a state change arriving after the cancels could otherwise start
    // a recovery that nothing stops any more.
    _disposables.Dispose();
    Extensions::CancelAndDispose(_apiToken);
    Extensions::CancelAndDispose(_gameToken);
    _apiToken.reset();
    _gameToken.reset();
}

bool ReconnectionService::IsSignedIn() const { return _users->CurrentUserRx().Value() != nullptr; }

void ReconnectionService::OnApiState(ConnectionState state) {
    if (state != ConnectionState::Disconnected) return;
    _log.Info("Api reconnection ?");
    // A Disconnected that arrives while the loop still runs must not start a second loop beside
    // it. A channel switched off is left closed.
    if (!IsSignedIn() || _apiTask.IsPending() || !_status->IsApiEnabled().Value()) return;
    _log.Info("Api reconnection continued!");
    _apiToken = Extensions::Renew(_apiToken);
    _apiTask = ApiReconnectionAsync(_apiToken->Token());
}

void ReconnectionService::OnGameState(ConnectionState state) {
    if (state != ConnectionState::Disconnected) return;
    _log.Info("Game reconnection ?");
    // A drop leaves a pending pass alone, where Reconnect replaces it.
    if (!IsSignedIn() || _gameTask.IsPending() || !_status->IsGameEnabled().Value()) return;
    _log.Info("Game reconnection continued!");
    StartGameRecovery();
}

void ReconnectionService::OnReachability(bool reachable) {
    _log.Info("Internet reachability changed : " + AsText(reachable));
    if (reachable) return;
    // Straight to the handlers: the channels stay enabled, so their recoveries start from the closes.
    _sockets->Api().Close();
    _sockets->Game().Close();
}

void ReconnectionService::Reconnect() { StartGameRecovery(); }

void ReconnectionService::StartGameRecovery() {
    // The old pass's token is cancelled before the new pass starts, so an old pass that resumes
    // later finds itself superseded.
    _gameToken = Extensions::Renew(_gameToken);
    _gameTask = GameReconnectionAsync(_gameToken->Token());
}

Platform::Task<> ReconnectionService::ApiReconnectionAsync(Platform::CancellationToken token) {
    bool reconnected = false;
    try {
        while (!reconnected && !token.IsCancellationRequested()) {
            // The attempt takes no token, so a cancel is noticed only after it has ended, by the
            // delay or by the loop condition. With the results false, then true, the loop makes
            // two attempts with one delay of 1.0 second between them.
            reconnected = co_await _sockets->ConnectToApiAwaitable();
            _log.Info("Api reconnection result : " + AsText(reconnected));
            if (!reconnected) co_await Platform::Delay(API_RECONNECTION_DELAY, token);
            _log.Info("After delay : " + AsText(reconnected));
        }
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    } catch (const std::exception& error) {
        _log.Error(std::string("Api reconnection failed: ") + error.what());
        co_return;
    }
    // Reached after a success or when the loop condition saw the cancel; a cancel thrown out of
    // the delay leaves without this line.
    _log.Info("API reconnection result : " + BooleanExtensions::AsStatus(reconnected) +
              " / canceled: " + AsText(token.IsCancellationRequested()));
}

Platform::Task<> ReconnectionService::GameReconnectionAsync(Platform::CancellationToken token) {
    // A pass replaced by a newer one goes no further: another bootstrap flow would cancel the newer pass's.
    const auto superseded = [&] { return token.IsCancellationRequested(); };
    const auto report = [this](std::string_view what, bool result) {
        _log.Report(std::string(what) + BooleanExtensions::AsStatus(result), result);
    };
    try {
        // While the API channel is down the pass stays pending here, until the channel is
        // connected or the token is cancelled.
        co_await Platform::WaitUntil([this] { return _status->ApiState().Value() == ConnectionState::Connected; },
                                     token);
        auto* bootstrap = _container.TryResolve<IGameResumption>();
        auto* duel = _container.TryResolve<Duel::IDuelStatus>();
        auto* lobby = _container.TryResolve<ILobbyPresence>();
        auto* queue = _container.TryResolve<IQueuePresence>();
        // All four are required up front, even though a single route does not use every one of
        // them.
        if (!bootstrap || !duel || !lobby || !queue) {
            _log.Warning("Game reconnection stopped: the duel services are not available!");
            co_return;
        }

        // The lobby is asked before the duel, so a player who is in a lobby goes back there even
        // when a duel is initialized.
        if (lobby->IsInLobby()) {
            const bool result = co_await bootstrap->StartReconnectionLobbyAwaitable(false);
            if (superseded()) co_return;
            report("Reconnection to known lobby result : ", result);
            co_return;
        }
        // No duel is known on this side: a known queue is joined again with its ranked setting,
        // otherwise the lobby and then the duel are tried blind.
        if (!duel->IsDuelInitialized()) {
            if (queue->IsInQueue()) {
                const bool result = co_await bootstrap->JoinQueueAwaitable(queue->IsRanked());
                if (superseded()) co_return;
                report("Reconnection to known queue result : ", result);
                co_return;
            }
            const bool lobbyResult = co_await bootstrap->StartReconnectionLobbyAwaitable(false);
            if (superseded()) co_return;
            report("Reconnection to unknown lobby result : ", lobbyResult);
            // Only a failed lobby attempt leads on to the duel attempt. With lobby false and duel
            // true, both results are reported and the player ends up in the duel.
            if (lobbyResult) co_return;
            const bool duelResult = co_await bootstrap->StartReconnectionDuelAwaitable(false);
            if (superseded()) co_return;
            report("Reconnection to unknown game result : ", duelResult);
            co_return;
        }
        const bool result = co_await bootstrap->StartReconnectionDuelAwaitable(false);
        if (superseded()) co_return;
        report("Reconnection to known game result : ", result);
        if (result) co_return;

        // The server ended the duel meanwhile: the player leaves it through the popup.
        std::string text(GAME_ENDED_KEY);
        // Without a localization service the key itself is shown as the text.
        if (auto* localization = _container.TryResolve<Localization::LocalizationService>()) {
            text = co_await localization->GetAsync(std::string(GAME_ENDED_KEY), token);
            if (superseded()) co_return;
        }
        _log.Info(text);
        auto& container = _container;
        // The button may be pressed long after this coroutine has ended, so the callback holds the
        // container and looks the owner up at that moment; if there is none by then, it does
        // nothing.
        const auto quit = [&container] {
            if (auto* owner = container.TryResolve<IGameResumption>()) owner->Quit();
        };
        auto* popup = _container.TryResolve<Scenes::Context::Popup::PopupService>();
        if (!popup || !popup->Display(text, "", "Ok", quit)) {
            // Without the popup the dead duel would have no way out.
            _log.Warning("The game ended popup could not be shown: quitting the duel.");
            bootstrap->Quit();
        }
    } catch (const Platform::OperationCanceledException&) {
    } catch (const std::exception& error) {
        // The error ends this pass only; a later drop or Reconnect starts a new one.
        _log.Error(std::string("Game reconnection failed: ") + error.what());
    }
}

}  // namespace VMR::Core::Services::Reconnection
