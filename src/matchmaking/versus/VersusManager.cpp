/*
 * Runs the overlay from its entry to its removal. Initialize subscribes to the lobby, the quit or
 * leave events and the duel's init step, then starts the entry task, which shows the background
 * and loads the current user's pictures. The init step starts a second sequence that waits for
 * that entry, then plays explosion, pause and zoom and removes the scene; a quit or leave hides
 * the views and removes it instead. Entry, picture loads and the match-found sequence share one
 * cancellation token, living from Initialize to Dispose, and test it after their awaits.
 */
#include "matchmaking/versus/VersusManager.h"

#include <utility>

#include "duel/client/DuelRole.h"
#include "duel/client/models/protocol/entities/DuelLobbyParticipant.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "overlays/audio/AudioLoopTransition.h"
#include "overlays/audio/AudioPlaySounds.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Versus {

using Services::Audio::AudioPlaySounds;
using Utils::Extensions::CancellationTokenSourceExtensions;

// The services are kept as plain references and must outlive the manager. The four views are kept
// as handles, since a scene object can go while a coroutine is suspended, and each use fetches and
// tests them anew.
VersusManager::VersusManager(Services::Audio::AudioService& audio, Services::Addressables::AccountAssetsService& accountAssets,
                             Services::User::UserService& user, Services::Duel::DuelStatusService& status,
                             Services::Duel::DuelBootstrapService& bootstrap, Services::Navigation::NavigationService& navigation,
                             Services::Matchmaking::QueueService& queue, Services::Matchmaking::LobbyService& lobby,
                             Services::Layout::LayoutService& layout, VersusParticipantsController& participants,
                             VersusExplosionController& explosion, VersusZoomController& zoom,
                             VersusBackgroundController& background)
    : _audio(audio),
      _accountAssets(accountAssets),
      _user(user),
      _status(status),
      _bootstrap(bootstrap),
      _navigation(navigation),
      _queue(queue),
      _lobby(lobby),
      _layout(layout),
      _participants(&participants),
      _explosion(&explosion),
      _zoom(&zoom),
      _background(&background) {}

VersusManager::~VersusManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

// The token is created before any subscription, because the lobby and init handlers return early
// without one and a subscription may deliver its current value at once.
void VersusManager::Initialize() {
    if (auto* participants = _participants.Get()) _scene = &participants->GetGameObject().GetScene();
    _token = CancellationTokenSourceExtensions::Renew(_token);
    // Both states are read once here and decide which events are followed; OnCancel and
    // InitializeAsync ask the services again when they run.
    const bool inQueue = _queue.IsInQueue();
    const bool inLobby = _lobby.IsInLobby();
    if (inQueue) _layout.ShowFooter(std::make_shared<const Services::Layout::LayoutFooterModel>(std::nullopt));
    if (inLobby) {
        _subscriptions.Add(_lobby.Player().Subscribe([this](const ParticipantPtr& p) { OnLobbyParticipantChanged(p, true); }));
        _subscriptions.Add(_lobby.Opponent().Subscribe([this](const ParticipantPtr& p) { OnLobbyParticipantChanged(p, false); }));
    }
    if (inQueue || inLobby) {
        _subscriptions.Add(_layout.QuitEvent().Subscribe([this](const Platform::Unit&) { OnCancel(); }));
    } else {
        // An AI duel has no quit of its own: its overlay goes when the bootstrap leaves the duel, so that a
        // leave before the initialise step never strands it over the screen below.
        auto leave = [this](const Platform::Unit&) { CancelAsync().Forget(); };
        _subscriptions.Add(_bootstrap.LeaveLobbyEvent().Subscribe(leave));
        _subscriptions.Add(_bootstrap.LeaveQueueEvent().Subscribe(leave));
    }
    if (auto* participants = _participants.Get()) participants->SetCancelInteractable(false);
    _subscriptions.Add(_status.Init().AsObservable().Subscribe([this](const InitValue& init) { OnInit(init); }));
    _entryTask = InitializeAsync(_token->Token());
}

// Subscriptions go first, so that no event can start new work while the rest is torn down.
// Resetting the token afterwards makes the guards in OnInit and OnLobbyParticipantChanged hold.
void VersusManager::Dispose() {
    _subscriptions.Dispose();
    StopLoopSound();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// The handle is cleared after disposal, so the call from Dispose does nothing more when OnInit has
// already stopped the loop.
void VersusManager::StopLoopSound() {
    if (_searchLoopSound) _searchLoopSound->Dispose();
    _searchLoopSound.reset();
}

void VersusManager::RemoveScene() {
    // Removing an overlay that is already gone does nothing, so a second quit's removal is harmless.
    if (auto* scene = _scene.Get()) _navigation.RemoveTransitionSceneAsync(*scene).Forget();
}

// The entry sequence. Its task is kept in _entryTask so that OnInitAsync can wait for it before
// the match-found effects.
Platform::Task<> VersusManager::InitializeAsync(Platform::CancellationToken token) {
    _audio.PlaySound(AudioPlaySounds::sfx_play_versus_enter);
    _searchLoopSound = _audio.PlaySound(AudioPlaySounds::sfx_play_versus_loop, Services::Audio::AudioLoopTransition::Raw);
    if (auto* background = _background.Get()) {
        auto showing = background->ShowAwaitable(true);
        co_await showing;
    }
    // Dispose may have run while the background was appearing.
    if (token.IsCancellationRequested()) co_return;
    const auto user = _user.CurrentUserRx().Value();
    // In a lobby both sides are filled by the participant subscriptions, so the entry must not
    // also load the current user: a spectator would otherwise appear as the player.
    if (!user || _lobby.IsInLobby()) co_return;
    // Only a queue search shows the searching state; an AI duel skips it but still loads the
    // player below.
    if (_queue.IsInQueue())
        if (auto* participants = _participants.Get()) participants->SetSearching(true);
    auto loading = LoadParticipantAsync(true, user->Username, user->AvatarId.value_or(""), user->AvatarFrameId.value_or(""), token);
    co_await loading;
}

// The strings are taken by value because the coroutine outlives the caller's participant object.
// The avatar and then the frame are loaded, and the side is filled and shown only once both are
// there, so it never appears half dressed.
Platform::Task<> VersusManager::LoadParticipantAsync(bool isPlayer, std::string username, std::string avatarId,
                                                     std::string frameId, Platform::CancellationToken token) {
    auto avatarLoad = _accountAssets.GetAvatarAsync(std::move(avatarId), token);
    auto avatar = co_await avatarLoad;
    if (token.IsCancellationRequested()) co_return;
    auto frameLoad = _accountAssets.GetAvatarFrameAsync(std::move(frameId), token);
    auto frame = co_await frameLoad;
    if (token.IsCancellationRequested()) co_return;
    if (auto* participants = _participants.Get()) {
        participants->SetParticipant(isPlayer, username, std::move(avatar), std::move(frame));
        participants->ShowParticipant(isPlayer, true);
    }
}

// Runs for one side whenever the lobby reports a change. A null participant means an empty seat
// and hides that side.
void VersusManager::OnLobbyParticipantChanged(const ParticipantPtr& participant, bool isPlayer) {
    auto* participants = _participants.Get();
    if (!participant) {
        if (participants) participants->ShowParticipant(isPlayer, false);
        return;
    }
    if (!_token) return;
    LoadParticipantAsync(isPlayer, participant->Username, participant->AvatarId, participant->AvatarFrameId, _token->Token())
        .Forget();
    // The ready mark does not wait for the pictures, so it can change while they are still
    // loading.
    if (participants) participants->SetReady(isPlayer, participant->IsReady);
}

// A null value means there is no init step yet. The sound, the end of the search loop and the
// clearing of footer and header happen at once, while the animations wait in OnInitAsync.
void VersusManager::OnInit(const InitValue& init) {
    if (!init || !_token) return;
    _audio.PlaySound(AudioPlaySounds::sfx_play_versus_match_found);
    StopLoopSound();
    _layout.ShowFooter(nullptr);
    _layout.ShowHeader(nullptr);
    OnInitAsync(init, _token->Token()).Forget();
}

// The step is taken by value, so that the coroutine holds its own copy across the awaits and does
// not depend on the caller's reference.
Platform::Task<> VersusManager::OnInitAsync(InitValue init, Platform::CancellationToken token) {
    // The entry as it stands when the step comes: its background and the player's pictures come first.
    Platform::Task<> entry = _entryTask;
    // A cancelled entry is not an error here; the token test that follows decides whether to go
    // on. Other exceptions still leave the coroutine.
    try {
        co_await entry;
    } catch (const Platform::OperationCanceledException&) {
    }
    if (token.IsCancellationRequested()) co_return;
    using Services::Duel::DuelRole;
    // For other roles the player side already comes from the entry or the lobby. A spectator is
    // not one of the two duellists, so the player is taken from the step.
    if (_status.Role() == DuelRole::Spectator && init->Player)
        LoadParticipantAsync(true, init->Player->Username, init->Player->AvatarId, init->Player->AvatarFrameId, token).Forget();
    // These loads are not awaited, so slow pictures do not hold up the explosion.
    if (init->Opponent)
        LoadParticipantAsync(false, init->Opponent->Username, init->Opponent->AvatarId, init->Opponent->AvatarFrameId, token)
            .Forget();
    if (auto* participants = _participants.Get()) {
        // Only the player is shown here; the opponent is shown by its own load once its pictures
        // arrive.
        participants->ShowParticipant(true, true);
        participants->SetSearching(false);
        participants->SetReady(true, false);
        participants->SetReady(false, false);
    }
    if (auto* explosion = _explosion.Get()) {
        auto exploding = explosion->ExplodeAwaitable();
        co_await exploding;
    }
    if (token.IsCancellationRequested()) co_return;
    // Leaves both participants on screen for one second after the explosion, before they are
    // hidden for the zoom.
    auto pause = Platform::Delay(MATCH_FOUND_PAUSE, token);
    co_await pause;
    if (token.IsCancellationRequested()) co_return;
    if (auto* participants = _participants.Get()) {
        participants->ShowParticipant(true, false);
        participants->ShowParticipant(false, false);
    }
    if (auto* zoom = _zoom.Get()) {
        auto zooming = zoom->ZoomAwaitable();
        co_await zooming;
    }
    if (token.IsCancellationRequested()) co_return;
    RemoveScene();
}

// Asks the lobby first, so someone who is in a lobby leaves that and not the queue. The closing
// animation starts without waiting for the queue's leave to finish.
void VersusManager::OnCancel() {
    if (_lobby.IsInLobby()) {
        _bootstrap.LeaveLobby(false);
    } else {
        _bootstrap.LeaveQueueAwaitable().Forget();
    }
    CancelAsync().Forget();
}

// Closes the overlay on a quit or on the bootstrap's leave. It takes no token, so the shared one
// does not cut it short. The cancel control is disabled first, so that it takes no second click
// while the background hides.
Platform::Task<> VersusManager::CancelAsync() {
    if (auto* participants = _participants.Get()) {
        participants->SetCancelInteractable(false);
        participants->ShowParticipant(true, false);
        participants->ShowParticipant(false, false);
        participants->SetSearching(false);
    }
    if (auto* background = _background.Get()) {
        auto hiding = background->ShowAwaitable(false);
        co_await hiding;
    }
    // Comes after the awaited hide, as removing the scene earlier would cut the animation off.
    RemoveScene();
}

}  // namespace VMR::Core::Scenes::Transition::Versus
