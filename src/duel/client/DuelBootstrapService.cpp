/*
 * Leads the player into a duel, by the queue, against the AI, from a lobby or by resuming a
 * pending one, and out of it again. The public starters renew the one flow token and pass it to a
 * coroutine, so a new flow cancels the one before. A flow typically clears the old duel state,
 * connects the game socket, waits until the status service reports an initialized duel and then
 * opens the play scene. Clear must come before new state is set, as it wipes the status, facade,
 * lobby and queue together with the reconnection flag.
 */
#include "duel/client/DuelBootstrapService.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "contracts/helpers/StringUtils.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelNetService.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/LobbyRole.h"
#include "duel/client/models/protocol/entities/DuelLobbyParticipant.h"
#include "duel/client/models/protocol/entities/DuelLobbyState.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "utils/DateTime.h"
#include "utils/FileUtils.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Duel {

namespace {

using DTO::TcgGame::FGameMessage;
using DTO::TcgGame::StepTypes;
using Utils::Extensions::CancellationTokenSourceExtensions;
using Models::Protocol::Entities::DuelLobbyState;

// Treats a missing text like one without visible content, which is how the queue's answer is
// judged.
bool IsBlank(const std::optional<std::string>& text) { return !text || Utils::StringUtils::IsBlank(*text); }

}  // namespace

DuelBootstrapService::DuelBootstrapService(Navigation::NavigationService& navigation, IDuelDeckPicker& decks,
                                           DuelStatusService& status, IDuelQueue& queue, Layout::LayoutService& layout,
                                           Scenes::Context::Popup::PopupService& popup,
                                           Localization::LocalizationService& localization, ILobbyHandOver& lobby,
                                           User::UserService& user, Network::WebSocketService& ws, DuelFacade& facade,
                                           DuelNetService& duelNet, ILobbyServer& lobbyNet)
    : _navigation(&navigation),
      _decks(&decks),
      _status(&status),
      _queue(&queue),
      _layout(&layout),
      _popup(&popup),
      _localization(&localization),
      _lobby(&lobby),
      _user(&user),
      _ws(&ws),
      _facade(&facade),
      _duelNet(&duelNet),
      _lobbyNet(&lobbyNet) {}

DuelBootstrapService::~DuelBootstrapService() = default;

// Cancels the running flow before the events are closed.
void DuelBootstrapService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_flow);
    _flow.reset();
    _leaveQueueEvent.Dispose();
    _leaveLobbyEvent.Dispose();
}

// Cancels the current flow and returns the token of the next. Calling it is what makes a flow the
// current one, so it belongs at the entry points and not inside the coroutines.
Platform::CancellationToken DuelBootstrapService::RenewFlow() {
    _flow = CancellationTokenSourceExtensions::Renew(_flow);
    return _flow->Token();
}

// Also drops _isReconnection, so a resuming flow has to set the flag after this call.
void DuelBootstrapService::Clear() {
    _isReconnection = false;
    _status->Clear();
    _facade->Clear();
    _lobby->Clear();
    _queue->Clear();
}

// Returns an empty string when a duel is already initialized; PrepareDuelAsync takes that as no
// deck and ends the flow.
Platform::Task<std::string> DuelBootstrapService::SelectDeckAsync(Platform::CancellationToken token) {
    if (_status->IsDuelInitialized()) {
        _log.Error("There already an initialized duel!");
        co_return std::string();
    }
    auto selecting = _decks->GetOrSelectDeckAsync(Cards::DeckFilters(true, true), token);
    co_return co_await selecting;
}

// Only watches the status service; the duel itself arrives through the socket's messages. A
// cancelled token ends the wait with OperationCanceledException, which passes on to the caller.
Platform::Task<> DuelBootstrapService::WaitForDuelAsync(Platform::CancellationToken token) {
    auto waiting = Platform::WaitUntil([this] { return _status->IsDuelInitialized(); }, token);
    co_await waiting;
}

Platform::Task<> DuelBootstrapService::NavigateToPlayAwaitable() {
    // When one duel follows another on the play scene, a push would stack a second copy of it, so
    // the scene is replaced instead.
    if (_navigation->CurrentSceneName() == PLAY_SCENE) {
        _log.Info("Current scene is already play scene, will force replace!");
        auto replacing = _navigation->ReplaceAsync(std::string(PLAY_SCENE), {}, true, true);
        co_await replacing;
    } else {
        _log.Info("Play scene push is possible!");
        auto pushing = _navigation->PushAsync(std::string(PLAY_SCENE), {}, false, true);
        co_await pushing;
    }
}

// Returns true after the button was pressed and false when the popup could not be shown. There is
// no answer for a decline: the wait goes on until the press or the cancellation, which throws.
Platform::Task<bool> DuelBootstrapService::ConfirmAsync(std::string message, std::string title, std::string button,
                                                        Platform::CancellationToken token) {
    // Shared with the button's callback, which the popup may keep after this coroutine has ended.
    auto pressed = std::make_shared<bool>(false);
    if (!_popup->Display(message, title, button, [pressed] { *pressed = true; })) {
        // A prompt nobody can see would hold the flow for ever.
        _log.Error("The confirmation popup could not be shown!");
        co_return false;
    }
    try {
        auto waiting = Platform::WaitUntil([pressed] { return *pressed; }, token);
        co_await waiting;
    } catch (const Platform::OperationCanceledException&) {
        // The prompt of a flow that no longer runs: its button would do nothing.
        if (!*pressed) _popup->Hide();
        // Passed on so that the caller's flow ends as cancelled and does not read it as an unshown
        // popup.
        throw;
    }
    co_return true;
}

Platform::Task<bool> DuelBootstrapService::ConnectToGameAsync() {
    auto connecting = _ws->ConnectToGameAwaitable();
    const bool connected = co_await connecting;
    if (!connected) _log.Error("Failed to connected to Game WS!");
    co_return connected;
}

// The common first part of the queue and AI flows: deck, clearing, socket. nullopt means the flow
// must stop, for a cancellation, a missing deck or a failed connection alike; the reason goes to
// the log. canceledLine is the log text for the first case.
Platform::Task<std::optional<std::string>> DuelBootstrapService::PrepareDuelAsync(Platform::CancellationToken token,
                                                                                std::string_view canceledLine) {
    auto selecting = SelectDeckAsync(token);
    std::string deckUuid = co_await selecting;
    if (token.IsCancellationRequested()) {
        _log.Error(canceledLine);
        co_return std::nullopt;
    }
    if (Utils::StringUtils::IsBlank(deckUuid)) {
        _log.Error("No deck selected!");
        co_return std::nullopt;
    }
    // Cleared only once a deck is chosen, so backing out of the choice leaves the existing state
    // as it was.
    Clear();
    auto connecting = ConnectToGameAsync();
    const bool connected = co_await connecting;
    if (!connected) co_return std::nullopt;
    co_return deckUuid;
}

// The token is renewed at the call itself, so the older flow is cancelled even if this one later
// stops for want of a deck.
Platform::Task<bool> DuelBootstrapService::JoinQueueAwaitable(bool isRanked) { return JoinQueueAsync(isRanked, RenewFlow()); }

// Returns true once the play scene is open. A refusal shows a popup and gives false, a
// cancellation during the join gives false silently, and one during the wait for the duel throws.
Platform::Task<bool> DuelBootstrapService::JoinQueueAsync(bool isRanked, Platform::CancellationToken token) {
    auto preparing = PrepareDuelAsync(token, "Queue join canceled!");
    const auto prepared = co_await preparing;
    if (!prepared) co_return false;
    const std::string& deckUuid = *prepared;
    auto joining = _queue->JoinAsync(deckUuid, isRanked, token);
    const auto text = co_await joining;
    // Checked before the answer is read, so leaving the queue during the join raises no refusal
    // popup.
    if (token.IsCancellationRequested()) co_return false;
    // Only a blank text with the queue flag set counts as joined; anything else is a refusal.
    if (IsBlank(text) && _queue->IsInQueue()) {
        _log.Info("Successfully joined the queue!");
        // The versus scene is up before the wait begins and stays over the search until the duel
        // is initialized.
        auto adding = _navigation->AddTransitionSceneAsync(std::string(VERSUS_SCENE));
        co_await adding;
        auto waiting = WaitForDuelAsync(token);
        co_await waiting;
        // The search is over once the duel exists, so the queue's state is dropped before the play
        // scene opens.
        _queue->Clear();
        auto navigating = NavigateToPlayAwaitable();
        co_await navigating;
        co_return true;
    }
    // The server's words are shown as they are, and the fixed text stands in for a blank answer
    // that came without the queue flag.
    const std::string message = IsBlank(text) ? std::string(IDuelQueue::REFUSED_TEXT) : *text;
    _log.Error(message);
    _popup->Display(message, "", "Ok", nullptr);
    co_return false;
}

Platform::Task<bool> DuelBootstrapService::StartAIDuelAwaitable() { return StartAIDuelAsync(RenewFlow()); }

// Unlike the queue flow, it adds the versus scene before the request goes out, so a failed request
// has to take the scene down again.
Platform::Task<bool> DuelBootstrapService::StartAIDuelAsync(Platform::CancellationToken token) {
    auto preparing = PrepareDuelAsync(token, "AI duel start canceled!");
    const auto prepared = co_await preparing;
    if (!prepared) co_return false;
    const std::string& deckUuid = *prepared;
    auto adding = _navigation->AddTransitionSceneAsync(std::string(VERSUS_SCENE));
    co_await adding;
    auto starting = _duelNet->StartAIDuelAsync(deckUuid, token);
    const auto response = co_await starting;
    // Success needs both a good status and true data; a successful response that carries false is
    // a refusal.
    if (response.IsSuccess() && response.Data()) {
        auto waiting = WaitForDuelAsync(token);
        co_await waiting;
        auto navigating = NavigateToPlayAwaitable();
        co_await navigating;
        co_return true;
    }
    auto removing = _navigation->RemoveTransitionSceneAsync(std::string(VERSUS_SCENE));
    co_await removing;
    co_return false;
}

Platform::Task<bool> DuelBootstrapService::StartLobbyAwaitable() { return StartLobbyAsync(RenewFlow()); }

// Needs no deck and sends no request of its own: it connects, shows the lobby scene and waits for
// the duel to come.
Platform::Task<bool> DuelBootstrapService::StartLobbyAsync(Platform::CancellationToken token) {
    Clear();
    auto connecting = ConnectToGameAsync();
    const bool connected = co_await connecting;
    if (!connected) co_return false;
    // Not awaited, so the wait for the duel does not depend on the scene having finished loading.
    _navigation->AddTransitionSceneAsync(std::string(LOBBY_SCENE)).Forget();
    auto waiting = WaitForDuelAsync(token);
    co_await waiting;
    auto navigating = NavigateToPlayAwaitable();
    co_await navigating;
    co_return true;
}

Platform::Task<bool> DuelBootstrapService::StartReconnectionDuelAwaitable(bool showConfirmationPopup) {
    return StartReconnectionDuelAsync(showConfirmationPopup, RenewFlow());
}

// Asks the server for a pending game and resumes it: confirm, clear, hold live messages, connect,
// open the play scene, replay. Returns false when there is nothing to resume or a step fails. A
// newer flow makes it throw at the next check, before it can touch that flow's state.
Platform::Task<bool> DuelBootstrapService::StartReconnectionDuelAsync(bool showConfirmationPopup,
                                                                      Platform::CancellationToken token) {
    auto reading = _duelNet->GetGameStateAsync(token);
    const auto response = co_await reading;
    // A newer flow has taken over: each step below would undo part of its resume.
    token.ThrowIfCancellationRequested();
    if (!response.IsSuccess()) {
        _log.Error("Pending game check failed!");
        co_return false;
    }
    const auto& data = *response.Data();
    // A stored stream "[]" holds nothing to resume.
    const auto& players = data.Players();
    // One valid player entry is enough to resume. With two entries of which one is valid the flow
    // goes on; with none valid, or an empty map, there is no pending game.
    if (!data.IsValid() ||
        std::none_of(players.begin(), players.end(), [](const auto& entry) { return entry.second.IsValid(); })) {
        _log.Info("No pending game!");
        co_return false;
    }
    if (showConfirmationPopup) {
        auto title = _localization->Get("auth/game-reconnect-title");
        auto message = _localization->Get("auth/game-reconnect-text");
        auto button = _localization->Get("auth/game-reconnect-confirm");
        auto confirming = ConfirmAsync(std::move(message), std::move(title), std::move(button), token);
        const bool confirmed = co_await confirming;
        if (!confirmed) co_return false;
        // The player may press the button just as another flow starts, so a confirmation alone is
        // not enough to go on.
        token.ThrowIfCancellationRequested();
    }
    // Stands before the hold and the flag because it resets the facade and _isReconnection; after
    // them it would wipe part of the resume.
    Clear();
    // Live pushes that come with the new socket wait behind the history the replay brings.
    _facade->HoldForReplay(true);
    // Connected directly and not through ConnectToGameAsync, as a failure here also has to release
    // the hold before it is logged.
    auto connecting = _ws->ConnectToGameAwaitable();
    const bool connected = co_await connecting;
    // The hold and the replay now belong to the newer flow.
    token.ThrowIfCancellationRequested();
    if (!connected) {
        // With no replay to come, a hold left on would keep back the messages of the next
        // connection.
        _facade->HoldForReplay(false);
        _log.Error("Failed to connect to Game WS!");
        co_return false;
    }
    // Read through IsReconnection, for example by the mulligan, which then shows its selection
    // after a shorter delay.
    _isReconnection = true;
    // Created before the navigation and awaited after it, so the flow reports success only when
    // both the scene and the replay are done.
    auto replay = _facade->SetReconnectionAsync(data, token);
    auto navigating = NavigateToPlayAwaitable();
    co_await navigating;
    token.ThrowIfCancellationRequested();
    co_await replay;
    co_return true;
}

Platform::Task<bool> DuelBootstrapService::StartReconnectionLobbyAwaitable(bool showConfirmationPopup) {
    return StartReconnectionLobbyAsync(showConfirmationPopup, RenewFlow());
}

// Restores a pending lobby with the player's role in it. True means the lobby is back on screen,
// not that a duel has begun; the way into the duel is left to WaitForNavigationAsync.
Platform::Task<bool> DuelBootstrapService::StartReconnectionLobbyAsync(bool showConfirmationPopup,
                                                                       Platform::CancellationToken token) {
    auto reading = _lobbyNet->GetLobbyAsync(token);
    const auto response = co_await reading;
    // A newer flow has taken over: the lobby it restores, or leaves, is its own.
    token.ThrowIfCancellationRequested();
    // A failed request and a successful one without data both give false, but only the first is
    // logged as an error.
    if (response.Status() != Systems::Network::Http::NetworkResponseStatus::Success) {
        _log.Error("Pending lobby check failed!");
        co_return false;
    }
    if (!response.Data()) {
        _log.Info("No pending lobby!");
        co_return false;
    }
    if (showConfirmationPopup) {
        auto confirming = ConfirmAsync("A pending lobby has been found!", "Lobby", "Reconnect", token);
        const bool confirmed = co_await confirming;
        if (!confirmed) co_return false;
        token.ThrowIfCancellationRequested();
    }
    auto connecting = ConnectToGameAsync();
    const bool connected = co_await connecting;
    token.ThrowIfCancellationRequested();
    if (!connected) co_return false;
    const DuelLobbyState lobby(*response.Data());
    // Spectator unless a profile id matches. With host A and joiner B, user A becomes Host, B
    // Joiner and C Spectator; with no current user the role also stays Spectator. The host is
    // compared first and wins if both ids match.
    auto role = LobbyRole::Spectator;
    if (const auto user = _user->CurrentUserRx().Value()) {
        const auto& profileId = user->ProfileId;
        if (lobby.Host && lobby.Host->ProfileId == profileId) {
            role = LobbyRole::Host;
        } else if (lobby.Joiner && lobby.Joiner->ProfileId == profileId) {
            role = LobbyRole::Joiner;
        }
    }
    // Set before the scenes are added, so the lobby's state and role are in place when they load.
    _lobby->Set(lobby, role);
    std::vector<Platform::Task<>> adding;
    adding.push_back(_navigation->AddTransitionSceneAsync(std::string(LOBBY_SCENE)));
    adding.push_back(_navigation->AddTransitionSceneAsync(std::string(VERSUS_SCENE)));
    // Both scenes have to be in place before the wait starts, since the duel may already be
    // initialized and lead straight to the play scene.
    auto both = Platform::WhenAll(std::move(adding));
    co_await both;
    token.ThrowIfCancellationRequested();
    // Not awaited: the duel can start long after the lobby is restored, and the caller needs its
    // answer now.
    WaitForNavigationAsync(token).Forget();
    co_return true;
}

// Runs detached from the lobby's resume, so nobody is there to receive its cancellation; it is
// caught here and ends the wait quietly.
Platform::Task<> DuelBootstrapService::WaitForNavigationAsync(Platform::CancellationToken token) {
    try {
        auto waiting = WaitForDuelAsync(token);
        co_await waiting;
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    // A newer flow may have started between the end of the wait and this point; it does its own
    // navigation.
    if (token.IsCancellationRequested()) co_return;
    auto navigating = NavigateToPlayAwaitable();
    co_await navigating;
}

// Renewing the flow also cancels the join or the wait for a duel that is still running.
Platform::Task<> DuelBootstrapService::LeaveQueueAwaitable() { return LeaveQueueAsync(RenewFlow()); }

Platform::Task<> DuelBootstrapService::LeaveQueueAsync(Platform::CancellationToken token) {
    auto leaving = _queue->LeaveAsync(token);
    co_await leaving;
    // Raised after the leave request has ended and before the socket closes.
    _leaveQueueEvent.OnNext(Platform::Unit{});
    _ws->DisconnectFromGame();
}

// Leaves without waiting for the server: the request is sent and forgotten, and the local state,
// socket and scenes are dropped at once.
void DuelBootstrapService::LeaveLobby(bool unloadScenes) {
    if (_navigation->CurrentSceneName() == AUTH_SCENE) _layout->ShowFooter(nullptr);
    // Cancels a lobby flow still waiting for its duel, which could otherwise open the play scene
    // after the player has left.
    const auto token = RenewFlow();
    _lobbyNet->LeaveLobbyAsync(token).Forget();
    _lobby->Clear();
    _ws->DisconnectFromGame();
    Clear();
    // Raised after the clearing, so listeners that look at the lobby or the status find them
    // reset.
    _leaveLobbyEvent.OnNext(Platform::Unit{});
    // Both scenes are removed because a resumed lobby adds both; a caller that changes the scenes
    // itself passes false.
    if (unloadScenes) {
        _navigation->RemoveTransitionSceneAsync(std::string(LOBBY_SCENE)).Forget();
        _navigation->RemoveTransitionSceneAsync(std::string(VERSUS_SCENE)).Forget();
    }
}

void DuelBootstrapService::Quit() {
    Clear();
    // With two or more scenes on the stack, the one under the play scene is shown again. With a
    // single one, as after a start straight into the duel, there is nothing to return to and the
    // dashboard takes its place.
    if (_navigation->StackSize() > 1) {
        _navigation->Pop();
    } else {
        _log.Info("Can't pop at duel end, will replase instead!");
        _navigation->Replace(std::string(DASHBOARD_SCENE), {}, false, true);
    }
    _ws->DisconnectFromGame();
}

std::string DuelBootstrapService::GetMockPath(std::string_view fileName) {
    auto directory = std::filesystem::current_path().string();
    // Backslashes become slashes, so the joined path has one style: D:\work and init.json give
    // D:/work/Assets/Data/init.json.
    std::replace(directory.begin(), directory.end(), '\\', '/');
    return directory + "/Assets/Data/" + std::string(fileName);
}

// Fills the parts the mock steps share; the caller adds the payload that belongs to the type.
FGameMessage DuelBootstrapService::GetStepMessage(StepTypes type) {
    FGameMessage message;
    message.Type = DTO::TcgGame::MessageTypes::STEP;
    message.Numbering = 0;
    message.Step.emplace();
    message.Step->Type = type;
    return message;
}

// Plays a duel's opening from two local files without a server. It reads the init and start steps,
// builds a mulligan step from the start hand and gives the three to the facade as messages. A
// missing or unusable file is logged and nothing is sent.
Platform::Task<> DuelBootstrapService::StartFromMockAsync(Platform::CancellationToken token) {
    // Needs the editor and an environment that is not live; if either condition fails, no file is
    // read.
    if (!Platform::Application::IsEditor() || Utils::Env::EnvUtils::IsLive()) {
        _log.Warning("The mock duel start is for development runs only!");
        co_return;
    }
    auto readingInit = Utils::FileUtils::ReadAndParseAsync<std::optional<DTO::TcgGame::FInitializeStep>>(
        GetMockPath(INIT_MOCK_FILE), token);
    auto init = co_await readingInit;
    if (!init) {
        _log.Error("Failed to parse init mock file!");
        co_return;
    }
    auto readingStart =
        Utils::FileUtils::ReadAndParseAsync<std::optional<DTO::TcgGame::FStartStep>>(GetMockPath(START_MOCK_FILE), token);
    auto start = co_await readingStart;
    if (!start) {
        _log.Error("Failed to parse start mock file!");
        co_return;
    }
    // The mulligan shows the first four cards of the start hand; a shorter hand is rejected before
    // it is indexed.
    constexpr size_t MULLIGAN_HAND = 4;
    if (!start->PlayerHand || start->PlayerHand->size() < MULLIGAN_HAND) {
        _log.Error("The start mock file holds fewer than four hand cards!");
        co_return;
    }
    // A time stored in the file would lie in the past, so play is allowed one second from now
    // instead.
    start->PlayAllowedAt = std::chrono::time_point_cast<Utils::Ticks>(Utils::DateTimeFormat::UtcNow() + std::chrono::seconds(1));
    DTO::TcgGame::FMulliganStep mulligan;
    mulligan.DiscardsCountLimit = 2;
    mulligan.PlayerHand.emplace();
    // Copies the cards while start still owns them; it is moved into its message further down, so
    // this loop has to stay above that.
    for (size_t i = 0; i < MULLIGAN_HAND; ++i)
        mulligan.PlayerHand->push_back(DTO::TcgGame::FMulliganStepCard{.Card = (*start->PlayerHand)[i], .Discarded = false});
    auto initMessage = GetStepMessage(StepTypes::INIT);
    initMessage.Step->Initialize = std::move(*init);
    auto mulliganMessage = GetStepMessage(StepTypes::MULLIGAN);
    mulliganMessage.Step->Mulligan = std::move(mulligan);
    auto startMessage = GetStepMessage(StepTypes::START);
    startMessage.Step->Start = std::move(*start);
    // Kept in the order of a real opening, init, mulligan, start, as the start step ends the
    // mulligan.
    std::vector<FGameMessage> messages;
    messages.push_back(std::move(initMessage));
    messages.push_back(std::move(mulliganMessage));
    messages.push_back(std::move(startMessage));
    _facade->MockMessages(std::move(messages));
}

}  // namespace VMR::Core::Services::Duel
