/*
 * Plays the video whose key the service currently holds. Each key cancels the previous playback
 * and starts PlayAsync, which prepares the video, starts its sound, plays it, then releases the
 * sound and ends the request. A skip or Dispose cancels the token and does that cleanup itself, so
 * a cancelled PlayAsync just returns. The skip button runs on a token source of its own.
 */
#include "overlays/videosdisplay/VideosDisplayManager.h"

#include <functional>

#include "overlays/audio/AudioService.h"
#include "overlays/videosdisplay/VideosDisplayService.h"
#include "overlays/videosdisplay/VideosDisplayUIController.h"
#include "platform/ui/Image.h"
#include "systems/video/system/VideosSystem.h"
#include "systems/video/system/VideosSystemExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::VideosDisplay {

using Utils::Extensions::CancellationTokenSourceExtensions;

VideosDisplayManager::VideosDisplayManager(VideosDisplayUIController& ui, Systems::Video::VideosSystem& videos,
                                           VideosDisplayService& service, Services::Audio::AudioService& audio)
    : _ui(&ui), _videos(videos), _service(service), _audio(audio), _serviceLife(Platform::LifetimeOf(service)) {}

// Covers an owner that never called Dispose; after an earlier call the flag makes this one do
// nothing.
VideosDisplayManager::~VideosDisplayManager() { Dispose(); }

void VideosDisplayManager::Initialize() {
    _lifeDisposables.Add(_service.CurrentVideoKeyRx().Subscribe([this](const std::optional<std::string>& key) { OnVideoKey(key); }));
    if (auto* ui = _ui.Get()) {
        _lifeDisposables.Add(ui->SkipEvent().Subscribe([this](Platform::Unit) { OnSkip(); }));
        _lifeDisposables.Add(ui->ShowSkipEvent().Subscribe([this](Platform::Unit) { OnShowSkip(); }));
    }
}

void VideosDisplayManager::Dispose() {
    if (_disposed) return;
    _disposed = true;
    // Subscriptions go first, so ending the request below cannot call back into OnVideoKey.
    _lifeDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_videoToken);
    CancellationTokenSourceExtensions::CancelAndDispose(_skipToken);
    _videoToken.reset();
    _skipToken.reset();
    ReleaseSound();
    if (_serviceLife.IsAlive()) _service.EndVideos();
}

void VideosDisplayManager::OnVideoKey(const std::optional<std::string>& key) {
    // Even an absent key stops the running video: it is passed on as an empty string, on which
    // PlayAsync returns at once.
    _videoToken = CancellationTokenSourceExtensions::Renew(_videoToken);
    PlayAsync(key.value_or(""), _videoToken->Token()).Forget();
}

void VideosDisplayManager::OnSkip() {
    // Cancelled before the request ends, so PlayAsync leaves by its cancelled path and does not
    // end it a second time.
    CancellationTokenSourceExtensions::CancelAndDispose(_videoToken);
    _videoToken.reset();
    // The sound started with the video ends with it.
    ReleaseSound();
    _service.EndVideos();
}

void VideosDisplayManager::OnShowSkip() {
    if (auto* ui = _ui.Get()) ui->EnableSkipBtn(true);
    // Each tap restarts the countdown: taps at 0 and 1.5 seconds hide the button at 3.5, not at 2.
    _skipToken = CancellationTokenSourceExtensions::Renew(_skipToken);
    HideSkipAsync(_skipToken->Token()).Forget();
}

Platform::Task<> VideosDisplayManager::HideSkipAsync(Platform::CancellationToken token) {
    auto delay = Platform::Delay(SKIP_VISIBLE_SECONDS, token);
    co_await delay;
    if (auto* ui = _ui.Get()) ui->EnableSkipBtn(false);
}

void VideosDisplayManager::ReleaseSound() {
    // The sound may already have been disposed elsewhere, so it is asked first.
    if (_sound && !_sound->IsDisposed()) _sound->Dispose();
    _sound.reset();
}

Platform::Task<> VideosDisplayManager::PlayAsync(std::string key, Platform::CancellationToken token) {
    if (key.empty()) co_return;
    auto* ui = _ui.Get();
    if (!ui) co_return;
    ui->SetPivotY(_service.PivotY);
    // Keeps the picture invisible until the new video is prepared.
    ui->SetVideoAlpha(0.0f);
    auto prepare = _videos.PrepareAsync(key, false, 0, 0, false, true, true, true, {}, token);
    const bool prepared = co_await prepare;
    // Checked before any member is used, since a new key, a skip or Dispose may have come during
    // the preparation.
    if (token.IsCancellationRequested()) co_return;
    if (!prepared) {
        // Nothing would ever play: the request ends instead of holding the overlay open.
        _log.Error("Cannot prepare the video " + key);
        _service.EndVideos();
        co_return;
    }
    // Kept in a member so that a skip or Dispose can stop it while the video is still playing.
    _sound = _audio.PlaySound(_service.CurrentAudioKey, std::nullopt, 0.0f);
    ui->SetVideoAlpha(1.0f);
    _videos.Play(key);
    bool canceled = false;
    try {
        auto play = Systems::Video::VideosSystemExtensions::PlayOnAsync(_videos, ui->VideoRenderer(), key, false, 0, true,
                                                                         true, true, true, true, true, nullptr, token);
        co_await play;
    } catch (const Platform::OperationCanceledException&) {
        canceled = true;
    }
    // A skip or the scene's end cancelled it and released the sound; the manager may be gone by now.
    if (canceled || token.IsCancellationRequested()) co_return;
    // Reached when the video has played to its end, with no one else having cleaned up.
    ReleaseSound();
    _service.EndVideos();
}

}  // namespace VMR::Core::Scenes::Transition::VideosDisplay
