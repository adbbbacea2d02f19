/*
 * Turns emote events into a sound and a bubble. Initialize subscribes to both sides' events,
 * OnEmote plays the sound at once and starts a task, and the task loads the sprite and passes it
 * to the view. The tasks share one token, which Dispose cancels.
 */
#include "duel/hud/ui/emotes/reception/PlayEmoteReceptionManager.h"

#include "duel/hud/ui/emotes/reception/PlayEmoteReceptionController.h"
#include "duel/scene/supplement/services/PlayEmoteService.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/CancellationToken.h"
#include "shell/assets/AccountAssetsService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Reception {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;

PlayEmoteReceptionManager::PlayEmoteReceptionManager(Core::Services::Audio::AudioService& audio,
                                                     Core::Services::Addressables::AccountAssetsService& assets,
                                                     Root::Supplement::Services::PlayEmoteService& emotes,
                                                     PlayEmoteReceptionController& view)
    : _audio(audio), _assets(assets), _emotes(emotes), _view(&view) {}

PlayEmoteReceptionManager::~PlayEmoteReceptionManager() = default;

void PlayEmoteReceptionManager::Initialize() {
    _disposables.Add(_emotes.PlayerEmoteEvent().Subscribe([this](const std::string& id) { OnEmote(id, true); }));
    _disposables.Add(_emotes.OpponentEmoteEvent().Subscribe([this](const std::string& id) { OnEmote(id, false); }));
}

void PlayEmoteReceptionManager::Dispose() {
    // Unsubscribing first keeps a late event from starting a task after the cancel.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void PlayEmoteReceptionManager::OnEmote(const std::string& id, bool isPlayer) {
    _audio.PlaySound(Core::Services::Audio::AudioPlaySounds::sfx_play_emote_trigger);
    // Made once and reused, not renewed, so a new emote leaves those already showing alone.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    ShowEmoteAsync(id, isPlayer, _token->Token()).Forget();
}

// Takes the id by value because the task can outlive the string that the event passed by
// reference.
Platform::Task<> PlayEmoteReceptionManager::ShowEmoteAsync(std::string id, bool isPlayer, Platform::CancellationToken token) {
    auto sprite = co_await _assets.GetEmoteAsync(std::move(id));
    // Loading may end after Dispose, so the token is checked before the view is touched.
    if (token.IsCancellationRequested()) co_return;
    Platform::Handle<PlayEmoteReceptionController> view = _view;
    auto* controller = view.Get();
    if (!controller) co_return;
    co_await controller->ShowAsync(std::move(sprite), isPlayer, token);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Reception
