/*
 * Turns the readers published by AudioService into playing sources. OnRead starts one PlayAsync
 * per reader, which loads the clip, waits out the delay, takes a source from AudioController and
 * binds it to the reader, so that disposing the reader gives the source back. Fading loops then
 * stay under MonitorLoopTransitionsAsync, and one-shots are watched until they end. The playbacks
 * share one cancellation token, which Dispose cancels.
 */
#include "overlays/audio/scene/AudioManager.h"

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "assets/AddressablesService.h"
#include "overlays/audio/AudioReader.h"
#include "overlays/audio/AudioService.h"
#include "overlays/audio/scene/AudioController.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/loop/Clock.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Context::Audio {

using Platform::AudioClip;
using Platform::AudioSource;
using Platform::Handle;
using Services::Audio::AudioLoopTransition;
using Services::Audio::AudioReader;

AudioManager::AudioManager(Services::Addressables::AddressablesService& assets, Services::Audio::AudioService& audio,
                           AudioController& controller)
    : _assets(assets), _audio(audio), _controller(&controller) {}

AudioManager::~AudioManager() {
    _readSubscription.Dispose();
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
}

void AudioManager::Initialize() {
    // The callback captures this, so both Dispose and the destructor end the subscription.
    _readSubscription = _audio.ReadEvent().Subscribe([this](const std::shared_ptr<AudioReader>& reader) { OnRead(reader); });
}

void AudioManager::Dispose() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _readSubscription.Dispose();
}

void AudioManager::OnRead(const std::shared_ptr<AudioReader>& reader) {
    if (!reader) {
        _log.Error("Received a null reader, can't process!");
        return;
    }
    // Made on the first reader, and again if Dispose has reset it.
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    PlayAsync(reader, _token->Token()).Forget();
}

Platform::Task<> AudioManager::PlayAsync(std::shared_ptr<AudioReader> reader, Platform::CancellationToken token) {
    const std::string key = reader->Key();
    std::optional<std::chrono::system_clock::time_point> startTime;
    if (reader->Delay() > 0.0f) {
        // Fixed before loading, so load time counts towards the delay: with a delay of 2 seconds
        // and a load of 1.5, only 0.5 is left to wait; a load of 3 starts the sound at once.
        startTime = Platform::SystemClock::UtcNow() +
                    std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(reader->Delay()));
    }
    const bool looping = reader->Transition().has_value();
    std::shared_ptr<AudioClip> clip;
    Platform::ContentHandle held;
    // A loop's clip comes with a content handle that this code must release. Until OnCleared takes
    // that over, the early exits below do it themselves.
    if (looping) {
        auto load = _assets.GetSingleWithHandleAsync<AudioClip>(key);
        auto loaded = co_await load;
        clip = std::move(loaded.first);
        held = std::move(loaded.second);
    } else {
        auto load = _assets.GetSingleAsync<AudioClip>(key, true);
        clip = co_await load;
    }
    if (!clip) {
        _assets.Release(held);
        _log.Info("Failed to find audio file for " + key);
        reader->Dispose();
        co_return;
    }
    // The load may have taken many frames, so cancellation and disposal are checked only now. A
    // cancelled reader is disposed as well, so that its holder sees it as ended.
    if (token.IsCancellationRequested()) {
        _assets.Release(held);
        _log.Info("Reading of audio " + key + " has been cancelled!");
        reader->Dispose();
        co_return;
    }
    if (reader->IsDisposed()) {
        _assets.Release(held);
        _log.Info("Reading of audio " + key + " has been disposed!");
        co_return;
    }
    if (startTime) {
        while (Platform::SystemClock::UtcNow() < *startTime && !reader->IsDisposed()) {
            co_await Platform::NextFrame(token);
        }
        if (reader->IsDisposed()) {
            _assets.Release(held);
            _log.Info("Reading of audio " + key + " has been disposed!");
            co_return;
        }
    }
    // Looked up after the waits, since the scene's controller may have been destroyed meanwhile.
    AudioController* controller = _controller.Get();
    if (!controller) {
        _assets.Release(held);
        reader->Dispose();
        co_return;
    }
    // The source is already playing when it returns, so the reader and its volume are attached
    // right away, with no wait in between.
    AudioSource& source = controller->GetSource(clip, reader->Transition());
    reader->SetSource(&source);
    reader->SetVolumeCompensation(controller->VolumeCompensation, reader->Volume());
    if (held.IsValid()) {
        Services::Addressables::AddressablesService* assets = &_assets;
        // Released when the source lets go of the clip, not when the reader is disposed, because
        // the fade-out still plays it. The callback captures the assets service rather than this,
        // as the controller keeps it and may run it after the manager is gone.
        controller->OnCleared(source, [assets, held] { assets->Release(held); });
    }
    Handle<AudioController> owner = _controller;
    Handle<AudioSource> bound(&source);
    // The one way back to the pool for stopped and finished sounds alike. If the source has been
    // destroyed, Release gets null and returns.
    reader->DisposeEvent().Subscribe([owner, bound](Platform::Unit) {
        if (AudioController* live = owner.Get()) live->Release(bound.Get());
    });
    // A loop has no natural end, so its reader is not disposed here; a Raw loop simply repeats on
    // the source until its handle is disposed.
    if (looping) {
        if (*reader->Transition() == AudioLoopTransition::Fade) {
            auto monitor = MonitorLoopTransitionsAsync(reader, bound, token);
            co_await monitor;
        }
        co_return;
    }
    while (bound && bound->IsPlaying() && !reader->IsDisposed()) co_await Platform::NextFrame(token);
    // Disposing a finished one-shot fires the event subscribed above, which releases its source.
    reader->Dispose();
}

// Hides the seam of a loop: each pass waits until LOOP_FADE_SECONDS before the clip's end, lowers
// the volume to 0 over that time, then restores it for the next round.
Platform::Task<> AudioManager::MonitorLoopTransitionsAsync(std::shared_ptr<AudioReader> reader, Handle<AudioSource> source,
                                                           Platform::CancellationToken token) {
    // Asked again after each wait, since the reader, the source or the token may have changed in
    // between.
    const auto stopped = [&] { return reader->IsDisposed() || !source || token.IsCancellationRequested(); };
    while (!stopped() && source->Clip()) {
        const double threshold = source->Clip()->Length() - LOOP_FADE_SECONDS;
        while (source && source->IsPlaying() && source->Time() < threshold && !reader->IsDisposed())
            co_await Platform::NextFrame(token);
        if (stopped()) break;
        // Read anew on each pass, so a volume changed since the last dip is the one restored.
        const float volume = reader->Volume();
        // The raw pointer stays valid during the dip, because this coroutine holds the reader
        // while it awaits.
        AudioReader* target = reader.get();
        Utils::Interpolation::Progress progress = [target](float value) {
            if (!target->IsDisposed()) target->SetVolume(value);
        };
        auto dip = Utils::Interpolation::Async(std::move(progress), volume, 0.0f, LOOP_FADE_SECONDS,
                                               Utils::Easing::EasingFunction::EaseInOutCubic, token);
        co_await dip;
        if (stopped()) break;
        // The loop has wrapped to its start.
        reader->SetVolume(volume);
    }
}

}  // namespace VMR::Core::Scenes::Context::Audio
