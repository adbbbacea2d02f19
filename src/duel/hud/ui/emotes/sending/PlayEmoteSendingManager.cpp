/*
 * Connects the emote row to the duel: the init step's emote ids are loaded as pictures, shown a
 * page at a time, and a tapped slot is turned back into an id and sent through the facade. Panel
 * visibility lives in the UI service, so a successful send only clears the flag there, and the
 * subscription made in Initialize then runs the fade and sound. Fade, load, flip and send each
 * have their own cancellation source, which lets one be restarted without stopping the others.
 */
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingManager.h"

#include <algorithm>

#include "duel/client/DuelFacade.h"
#include "duel/client/DuelRole.h"
#include "duel/client/DuelStatusService.h"
#include "duel/client/models/protocol/entities/DuelParticipant.h"
#include "duel/client/models/protocol/steps/InitializeStep.h"
#include "duel/hud/ui/common/PlayAvatarWidget.h"
#include "duel/hud/ui/emotes/sending/PlayEmoteSendingController.h"
#include "duel/hud/ui/footer/PlayFooterController.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/audio/AudioService.h"
#include "platform/task/CancellationToken.h"
#include "shell/assets/AccountAssetsService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending {

using Core::Utils::Extensions::CancellationTokenSourceExtensions;
using Core::Services::Audio::AudioPlaySounds;

PlayEmoteSendingManager::PlayEmoteSendingManager(Core::Services::Duel::DuelStatusService& status, Core::Services::Audio::AudioService& audio,
                                                 Core::Systems::Device::PlatformSystem& platform,
                                                 Core::Services::Addressables::AccountAssetsService& assets,
                                                 Core::Services::Duel::DuelFacade& facade, Root::UI::PlayUiService& ui,
                                                 PlayEmoteSendingController& view, Footer::PlayFooterController& footer)
    : _status(status), _audio(audio), _platform(platform), _assets(assets), _facade(facade), _ui(ui), _view(&view), _footer(&footer) {}

PlayEmoteSendingManager::~PlayEmoteSendingManager() = default;

// Maps 0 to 220, 0.5 to 240 and 1 to 260; values outside 0 to 1 are clamped to those ends.
float PlayEmoteSendingManager::PositionY(float middleNormalized) { return 220.0f + 40.0f * std::clamp(middleNormalized, 0.0f, 1.0f); }

// Rises to the middle and falls back: progress 0.25 gives 45 degrees, 0.5 gives 90, 0.75 gives 45
// again and 1 gives 0. The clamp keeps an input below 0 or above 1 at 0 degrees.
float PlayEmoteSendingManager::FlipAngle(float progress) {
    const float p = progress >= 0.5f ? 1.0f - progress : progress;
    return 180.0f * std::clamp(p, 0.0f, 1.0f);
}

void PlayEmoteSendingManager::Initialize() {
    // Leaving here means no subscription is made and _log stays null, which holds because the
    // handlers that log are reached only through the subscriptions below.
    if (_status.Role() == Core::Services::Duel::DuelRole::Spectator) return;
    _log = std::make_unique<Core::Utils::Logging::Log>(LOG);
    _disposables.Add(_ui.AreEmotesVisible().Subscribe([this](const bool& areVisibles) { OnEmotesVisibilityChanged(areVisibles); }));
    _disposables.Add(_status.Init().Subscribe([this](const Core::Services::Duel::DuelStatusService::InitValue& step) {
        // The stream can carry an empty value, which holds no emotes to read and must not count as
        // an empty list.
        if (!step) return;
        OnInit(step->Player && step->Player->EmoteIds ? &*step->Player->EmoteIds : nullptr);
    }));
    if (auto* view = _view.Get()) {
        _disposables.Add(view->EmoteClickEvent().Subscribe([this](const int& index) { OnEmoteClicked(index); }));
        _disposables.Add(view->EmoteToggleEvent().Subscribe([this](const Platform::Unit&) { OnEmoteToggleClicked(); }));
    }
    _disposables.Add(_platform.ObservableResizeEvent().Subscribe([this](const Platform::Unit&) { OnResize(); }));
    // Places the row once now, since the subscription alone would leave it where it was until a
    // resize.
    OnResize();
}

void PlayEmoteSendingManager::Dispose() {
    // Subscriptions go first, so no handler can start new work on a fresh token while the running
    // work is being cancelled.
    _disposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_animationToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_loadToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_netToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_flipToken);
}

// The pointer refers into the init step and is only used during this call; the ids are copied
// because clicks need them later.
void PlayEmoteSendingManager::OnInit(const std::vector<std::string>* emoteIds) {
    // An absent list is no emotes at all.
    _emoteIds = emoteIds ? *emoteIds : std::vector<std::string>{};
    _loadToken = CancellationTokenSourceExtensions::Renew(_loadToken);
    LoadEmotesAsync(_emoteIds, _loadToken->Token()).Forget();
    // With 4 emotes or fewer everything fits on the first page; a fifth is what makes the toggle
    // useful.
    if (_emoteIds.size() <= static_cast<size_t>(MAX))
        if (auto* view = _view.Get()) view->HideToggle();
}

Platform::Task<> PlayEmoteSendingManager::LoadEmotesAsync(std::vector<std::string> ids, Platform::CancellationToken token) {
    std::vector<Platform::Task<Core::Services::Addressables::AccountAssetsService::SpritePtr>> loads;
    loads.reserve(ids.size());
    // Every request is made before the first one is awaited, so the loop below only collects
    // results.
    for (const auto& id : ids) loads.push_back(_assets.GetEmoteAsync(id));
    std::vector<std::shared_ptr<Platform::Sprite>> emotes;
    emotes.reserve(loads.size());
    for (auto& load : loads) {
        auto picture = co_await load;
        // Pictures are kept in the order of the ids, so entry n of _emotes belongs to entry n of
        // _emoteIds. Dropping or reordering one would make a tap send a different emote from the
        // one shown.
        emotes.push_back(std::move(picture));
    }
    // A cancelled load must not overwrite the pictures or touch the view.
    if (token.IsCancellationRequested()) co_return;
    _emotes = std::move(emotes);
    // The page is read now, not when the load began, as the toggle may have been tapped meanwhile.
    if (auto* view = _view.Get()) view->Set(Page(view->IsToggled()));
}

// With 6 emotes the first page is entries 0 to 3; the second skips 4 and takes the 2 that are
// left. With 4 or fewer the second page is empty.
std::vector<std::shared_ptr<Platform::Sprite>> PlayEmoteSendingManager::Page(bool second) const {
    const size_t skip = second ? static_cast<size_t>(MAX) : 0;
    if (_emotes.size() <= skip) return {};
    const size_t count = std::min(_emotes.size() - skip, static_cast<size_t>(MAX));
    return {_emotes.begin() + static_cast<std::ptrdiff_t>(skip), _emotes.begin() + static_cast<std::ptrdiff_t>(skip + count)};
}

void PlayEmoteSendingManager::OnEmotesVisibilityChanged(bool areVisibles) {
    if (auto* footer = _footer.Get())
        if (auto* avatar = footer->GetParts().Avatar.Get()) avatar->SetCrossVisible(areVisibles);
    _animationToken = CancellationTokenSourceExtensions::Renew(_animationToken);
    if (auto* view = _view.Get()) view->ShowAsync(areVisibles, _animationToken->Token()).Forget();
    _audio.PlaySound(areVisibles ? AudioPlaySounds::sfx_play_emotes_show : AudioPlaySounds::sfx_play_emotes_hide);
    // Opening the emotes closes the blasts if they are open; closing the emotes leaves the blasts
    // alone.
    if (areVisibles && _ui.AreBlastsVisible().Value()) _ui.SetBlastsVisible(false);
}

void PlayEmoteSendingManager::OnEmoteToggleClicked() {
    auto* view = _view.Get();
    if (!view) return;
    // Toggle comes before IsToggled is read, so the flip receives the page being turned to.
    view->Toggle();
    _flipToken = CancellationTokenSourceExtensions::Renew(_flipToken);
    FlipAsync(view->IsToggled(), _flipToken->Token()).Forget();
}

Platform::Task<> PlayEmoteSendingManager::FlipAsync(bool isToggled, Platform::CancellationToken token) {
    _audio.PlaySound(AudioPlaySounds::sfx_play_emotes_show);
    Platform::Handle<PlayEmoteSendingController> view = _view;
    // The flag is shared through a pointer so that copies of the callback agree on whether the
    // page was already swapped.
    auto turned = std::make_shared<bool>(false);
    auto progress = [this, view, turned, isToggled](float p) {
        auto* controller = view.Get();
        if (!controller) return;
        // The swap happens once, on the first step at or past half-way, when the slots are about
        // edge-on and the change of pictures is hidden.
        if (p >= 0.5f && !*turned) {
            *turned = true;
            controller->Set(Page(isToggled));
        }
        controller->SetFlip(FlipAngle(p));
    };
    co_await Core::Utils::Interpolation::Async(progress, 0.0f, 1.0f, 0.25f, Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
}

void PlayEmoteSendingManager::OnEmoteClicked(int index) {
    // One send at a time: a tap while the last is still pending is logged and dropped.
    if (_netTask.IsPending()) {
        _log->Error("There is already an emote pending!");
        return;
    }
    if (_status.End().Value()) return;
    auto* view = _view.Get();
    // Slot 1 on the second page becomes emote 5. With 6 ids, slot 3 there becomes 7, which the
    // range check below rejects.
    const int emoteIndex = view && view->IsToggled() ? index + MAX : index;
    if (emoteIndex < 0 || static_cast<size_t>(emoteIndex) >= _emoteIds.size()) return;
    const std::string id = _emoteIds[static_cast<size_t>(emoteIndex)];
    _log->Info("Clicked on emote : " + id);
    // The source is made once and reused, as sends don't overlap and only Dispose cancels it.
    if (!_netToken) _netToken = std::make_unique<Platform::CancellationTokenSource>();
    _netTask = EmoteAsync(id, _netToken->Token());
}

Platform::Task<> PlayEmoteSendingManager::EmoteAsync(std::string id, Platform::CancellationToken token) {
    const bool ok = co_await _facade.EmoteAsync(id, token);
    // After a cancel neither the UI service nor the log is touched.
    if (token.IsCancellationRequested()) co_return;
    if (ok) {
        _ui.SetEmotesVisible(false);
    } else {
        // A failed send leaves the panel open.
        _log->Error("Failed to send emote : " + id);
    }
}

void PlayEmoteSendingManager::OnResize() {
    if (auto* view = _view.Get()) view->SetPositionY(PositionY(_platform.MiddleNormalized()));
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Emotes::Sending
