/*
 * Keeps the lobby's panels in step with the lobby service and sends the local player's choices to
 * the server. Lobby values come in through subscriptions made in Initialize. Clicks go out through
 * coroutines, and the ready state and custom options are stored only once the server has accepted
 * them. The options and spectators panels share one back-key subscription, so opening either one
 * replaces it. Dispose ends the subscriptions first and then cancels the requests.
 */
#include "matchmaking/lobby/settings/logic/LobbySettingsManager.h"

#include <vector>

#include "contracts/helpers/StringUtils.h"
#include "duel/client/models/protocol/entities/DuelSpectator.h"
#include "utils/ClipboardUtils.h"
#include "utils/CompositeFormat.h"
#include "utils/RichTextEscape.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Lobby::Settings::Logic {

using namespace Platform;
using Services::Duel::LobbyRole;
using Utils::Extensions::CancellationTokenSourceExtensions;
using AccountSettings = Services::Persistance::PersistanceService::AccountSettings;

namespace {

// Two conditions: the request itself succeeded, and the server's answer is true. A refusal can
// arrive as a successful response with false, so the status alone is not enough.
bool IsAcceptedLobbyAnswer(const LobbyNetService::BoolResponse& response) {
    return response.Status() == Systems::Network::Http::NetworkResponseStatus::Success && response.Data();
}

}  // namespace

LobbySettingsManager::LobbySettingsManager(Services::Localization::LocalizationService& localization,
                                           Services::Persistance::PersistanceService& persistance,
                                           Services::Navigation::Back::BackService& back, LobbyService& lobby,
                                           LobbyNetService& net, View::LobbyStateController& state,
                                           View::LobbyCustomOptionsController& customOptions,
                                           View::LobbySpectatorsController& spectators,
                                           View::LobbySpectatedParticipantController& spectatedParticipant)
    : _localization(localization),
      _persistance(persistance),
      _back(back),
      _lobby(lobby),
      _net(net),
      _state(&state),
      _customOptions(&customOptions),
      _spectators(&spectators),
      _spectatedParticipant(&spectatedParticipant) {}

// Within a destructor this call runs this class's own Dispose. The tokens and the back
// subscription are reset there, so an earlier Dispose leaves none of them to be released twice.
LobbySettingsManager::~LobbySettingsManager() { Dispose(); }

std::string LobbySettingsManager::RoleName(LobbyRole role) {
    switch (role) {
        case LobbyRole::Host: return "Host";
        case LobbyRole::Joiner: return "Joiner";
        case LobbyRole::Spectator: return "Spectator";
    }
    // Reached only by a value outside the three roles; 7, for example, becomes "7".
    return std::to_string(static_cast<int>(role));
}

void LobbySettingsManager::Initialize() {
    // The callbacks hold a bare pointer to this manager, so every subscription goes into
    // _disposables and must end before the manager does.
    _disposables.Add(_lobby.Code().Subscribe([this](const std::string& code) { OnCodeChanged(code); }));
    _disposables.Add(_lobby.CustomOptions().Subscribe([this](const LobbyService::Options& options) {
        if (auto* view = _customOptions.Get()) view->SetSelection(options.get());
    }));
    _disposables.Add(_lobby.Spectators().ObserveAdd().Subscribe([this](const CollectionAddEvent<LobbyService::Spectator>& added) {
        if (auto* view = _spectators.Get()) view->Add(added.Value.get(), _lobby.LocalRole() == LobbyRole::Host);
    }));
    _disposables.Add(
        _lobby.Spectators().ObserveReplace().Subscribe([this](const CollectionReplaceEvent<LobbyService::Spectator>& replaced) {
            if (auto* view = _spectators.Get()) view->Remove(replaced.OldValue.get());
        }));
    _disposables.Add(_lobby.Spectators().ObserveReset().Subscribe([this](const Unit&) {
        if (auto* view = _spectators.Get()) view->Clear();
    }));
    _disposables.Add(_lobby.Host().Subscribe([this](const LobbyService::Participant& host) { OnParticipantChanged(true, host); }));
    _disposables.Add(
        _lobby.Joiner().Subscribe([this](const LobbyService::Participant& joiner) { OnParticipantChanged(false, joiner); }));
    // Each view is checked separately: if one is missing, only its own events stay unconnected.
    if (auto* state = _state.Get()) {
        _disposables.Add(state->SettingsEvent().Subscribe([this](const Unit&) { OnCustomOptionsOpenClicked(); }));
        _disposables.Add(state->SpectatorsEvent().Subscribe([this](const Unit&) { OnSpectatorsClicked(); }));
        _disposables.Add(state->CodeEvent().Subscribe([this](const Unit&) { OnCodeClicked(); }));
        _disposables.Add(state->ReadyEvent().Subscribe([this](const Unit&) { OnReady(true); }));
        _disposables.Add(state->CancelReadyEvent().Subscribe([this](const Unit&) { OnReady(false); }));
    }
    if (auto* options = _customOptions.Get())
        _disposables.Add(options->CloseEvent().Subscribe([this](const Unit&) { OnCustomOptionCloseClicked(); }));
    if (auto* spectators = _spectators.Get()) {
        _disposables.Add(spectators->CloseEvent().Subscribe([this](const Unit&) { OnSpectatorsCloseClicked(); }));
        _disposables.Add(spectators->KickEvent().Subscribe([this](const std::string& id) { OnSpectatorsKickClicked(id); }));
    }
    if (auto* spectated = _spectatedParticipant.Get())
        _disposables.Add(spectated->ClickEvent().Subscribe([this](const bool& isHost) { OnSpectatedParticipantClicked(isHost); }));
}

void LobbySettingsManager::Dispose() {
    // Subscriptions go first, so that no click can renew a token source while the sources are
    // being released.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_readyToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_customOptionsToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_kickToken);
    _readyToken.reset();
    _customOptionsToken.reset();
    _kickToken.reset();
    ReleaseBack();
}

// Ends the single back-key subscription that both panels share; calling it with none held does
// nothing.
void LobbySettingsManager::ReleaseBack() {
    if (_backSub) _backSub->Dispose();
    _backSub.reset();
}

void LobbySettingsManager::OnCodeChanged(const std::string& code) {
    // A blank code stands for no lobby: the state panel and its settings buttons are hidden, and
    // so is a spectator's participant switch.
    const bool visible = !Utils::StringUtils::IsBlank(code);
    auto* state = _state.Get();
    auto* spectated = _spectatedParticipant.Get();
    if (state) {
        state->SetCode(code);
        state->SetVisible(visible);
        state->SetSettingsButtonsVisibles(visible);
    }
    // The role and the available values were stored before the code, so they are the new lobby's.
    if (_lobby.LocalRole() == LobbyRole::Spectator) {
        if (state) state->SetReadyButtonVisible(false);
        if (spectated) {
            spectated->SetVisible(visible);
            // True selects the host, as in the click handler below, so a spectator's switch starts
            // on the host.
            spectated->SetSelected(true);
        }
    } else {
        if (state) {
            state->SetReadyButtonVisible(true);
            // A new code starts the player as not ready, so that the look of an earlier lobby does
            // not carry over.
            state->SetReady(false);
        }
        if (spectated) spectated->SetVisible(false);
    }
    if (auto* options = _customOptions.Get()) options->Fill(_lobby.CustomOptionsAvailableValues().get());
}

void LobbySettingsManager::OnParticipantChanged(bool isHost, const LobbyService::Participant& participant) {
    // Yields text such as "Role: Host". Format gives an optional, and a failed one leaves the text
    // empty.
    if (auto* state = _state.Get())
        state->SetRoleText(Utils::CompositeFormat::Format("Role: {0}", {RoleName(_lobby.LocalRole())}).value_or(""));
    // An empty seat is a null participant and clears the name. A username is player text, so it is
    // escaped to keep markup in it from taking effect.
    if (auto* spectated = _spectatedParticipant.Get())
        spectated->SetName(isHost, participant ? Utils::RichTextEscape::Escape(participant->Username) : std::string());
}

void LobbySettingsManager::OnCustomOptionsOpenClicked() {
    auto* options = _customOptions.Get();
    if (!options) return;
    // Other roles can open the panel to read the options, but only the host can change them.
    options->SetInteractable(_lobby.LocalRole() == LobbyRole::Host);
    // Resets the view to the stored options, since an earlier visit ended by the back key may have
    // left unsent changes in it.
    options->SetSelection(_lobby.CustomOptions().Value().get());
    options->SetVisible(true);
    // Releases the subscription of whichever panel opened last, so that one press of the back key
    // does not act on both.
    ReleaseBack();
    // The back key only hides the panel: a host's unsent changes are dropped.
    _backSub = _back.Subscribe([this] {
        if (auto* view = _customOptions.Get()) view->SetVisible(false);
    });
}

void LobbySettingsManager::OnCustomOptionCloseClicked() {
    auto* view = _customOptions.Get();
    if (!view) return;
    // The choices are read before the panel is hidden, and sent only by the host. For other roles
    // closing just hides it.
    auto options = view->Get();
    view->SetVisible(false);
    if (_lobby.LocalRole() == LobbyRole::Host) {
        // Renewing cancels a send that is still running, so when the panel is closed twice in a
        // row the later options replace the earlier request.
        _customOptionsToken = CancellationTokenSourceExtensions::Renew(_customOptionsToken);
        SetCustomOptionsAsync(std::move(options), _customOptionsToken->Token()).Forget();
    }
    ReleaseBack();
}

// The options are taken by value so that the coroutine owns them: the request reads them first,
// and they are moved into the lobby only after the answer.
Task<> LobbySettingsManager::SetCustomOptionsAsync(LobbyService::Options options, CancellationToken token) {
    auto sending = _net.SetCustomOptionsAsync(*options, token);
    auto response = co_await sending;
    const bool success = IsAcceptedLobbyAnswer(response);
    _log.Report(std::string("Custom options set result : ") + (success ? "success" : "failure"), success);
    // Storing them raises the CustomOptions subscription, which updates the view. After a refusal
    // the lobby keeps its old options.
    if (success) _lobby.SetCustomOptions(std::move(options));
}

void LobbySettingsManager::OnReady(bool isReady) {
    // Ready and cancel share one source, so the latest click calls off the request before it.
    _readyToken = CancellationTokenSourceExtensions::Renew(_readyToken);
    SetReadyAsync(isReady, _readyToken->Token()).Forget();
}

Task<> LobbySettingsManager::SetReadyAsync(bool isReady, CancellationToken token) {
    Handle<View::LobbyStateController> state = _state;
    // Disabled while the request runs, so that a second click cannot overtake it.
    if (auto* live = state.Get()) live->SetReadyButtonInteractable(false);
    auto sending = _net.SetReadyAsync(isReady, token);
    auto response = co_await sending;
    // A cancelled request must touch nothing more: either the manager was disposed, or a newer
    // request now controls the button and enabling it here would be too early.
    if (token.IsCancellationRequested()) co_return;
    if (IsAcceptedLobbyAnswer(response)) {
        _lobby.SetPlayerReady(isReady);
        if (auto* live = state.Get()) live->SetReady(isReady);
    }
    // Runs after acceptance and refusal alike, so the player can try again; a refusal leaves the
    // ready state as it was.
    if (auto* live = state.Get()) live->SetReadyButtonInteractable(true);
}

void LobbySettingsManager::OnSpectatorsClicked() {
    auto* view = _spectators.Get();
    if (!view) return;
    // The localized word is fetched on first use and then kept. A blank result is not kept as
    // final: the next opening asks again.
    if (Utils::StringUtils::IsBlank(_spectatorsPrefix)) _spectatorsPrefix = _localization.Get(SPECTATORS_KEY);
    // With the word "Spectators", two present and a maximum of ten, this gives "Spectators
    // [2/10]". The count is read when the panel opens.
    view->SetTitle(Utils::CompositeFormat::Format(
        "{0} [{1}/{2}]", {_spectatorsPrefix, std::to_string(_lobby.Spectators().Count()), std::to_string(_lobby.SpectatorsCountMax())}).value_or(""));
    view->SetVisible(true);
    ReleaseBack();
    _backSub = _back.Subscribe([this] {
        if (auto* live = _spectators.Get()) live->SetVisible(false);
    });
}

void LobbySettingsManager::OnSpectatorsCloseClicked() {
    if (auto* view = _spectators.Get()) view->SetVisible(false);
    ReleaseBack();
}

void LobbySettingsManager::OnSpectatorsKickClicked(const std::string& profileId) {
    // Unlike the ready and options sources, this one is made once and not renewed, because kicking
    // a second spectator must not cancel the first kick.
    if (!_kickToken) _kickToken = std::make_unique<CancellationTokenSource>();
    KickSpectatorAsync(profileId, _kickToken->Token()).Forget();
}

// The id is taken by value, since the click's string is only a reference and may be gone while the
// request runs.
Task<> LobbySettingsManager::KickSpectatorAsync(std::string profileId, CancellationToken token) {
    auto sending = _net.KickSpectatorAsync(std::move(profileId), token);
    auto response = co_await sending;
    // The row stays: the server's next spectator list replaces the rows.
    const bool success = IsAcceptedLobbyAnswer(response);
    _log.Report(std::string("Spectator kick result : ") + (success ? "success" : "failure"), success);
}

void LobbySettingsManager::OnCodeClicked() {
    // Every click copies the code, including the one that hides it again; the second line only
    // flips how it is shown.
    Utils::ClipboardUtils::Set(_lobby.Code().Value());
    if (auto* state = _state.Get()) state->SetCodeRevealed(!state->IsCodeRevealed());
}

void LobbySettingsManager::OnSpectatedParticipantClicked(bool isHost) {
    if (auto* spectated = _spectatedParticipant.Get()) spectated->SetSelected(isHost);
    WriteSpectatedProfileId(isHost);
}

void LobbySettingsManager::WriteSpectatedProfileId(bool isHost) {
    // Reads whoever holds the seat at the moment of the click. An empty seat stores an empty id,
    // which replaces the one chosen before.
    const auto& participant = isHost ? _lobby.Host().Value() : _lobby.Joiner().Value();
    _persistance.Set(AccountSettings::SpectatedPlayerProfileId, participant ? participant->ProfileId : std::string(), true);
}

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::Logic
