/*
 * Lends audio sources and takes them back, so that sounds reuse scene objects. GetSource moves a
 * source to the in-use list and starts it; Release stops it at once or after a fade, and both ways
 * end in StopAndClear, which pools or destroys it and then runs the callback given to OnCleared.
 * Tokens and callbacks are keyed by the source's address.
 */
#include "overlays/audio/scene/AudioController.h"

#include <algorithm>
#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Context::Audio {

using Platform::AudioSource;
using Platform::Handle;

AudioController::~AudioController() = default;

void AudioController::OnDestroy() {
    _tokens.Dispose();
    _cleared.clear();
}

void AudioController::CreateHolders() {
    // Holders and lists are made on first need, each list together with its holder; until then the
    // counts read 0. A holder found destroyed is made again with an empty list.
    if (!_inUseHolder) {
        _inUseHolder = Handle<Platform::Transform>(&Platform::GameObject::Create("InUse", GetTransform()).GetTransform());
        _inUse.emplace();
    }
    if (!_availableHolder) {
        _availableHolder =
            Handle<Platform::Transform>(&Platform::GameObject::Create("Available", GetTransform()).GetTransform());
        _available.emplace();
    }
}

AudioSource& AudioController::CreateSource() {
    // With two sources in use and none idle, the new one is named "Source [3]".
    const std::string name = "Source [" + std::to_string(InUseCount() + 1 + AvailableCount()) + "]";
    Platform::GameObject& object = Platform::GameObject::Create(name, *_inUseHolder);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.PlayOnAwake = false;
    return source;
}

// Leaves the volume alone, which a fade-out brings down to 0, so the caller has to set it for the
// new sound.
AudioSource& AudioController::GetSource(std::shared_ptr<const Platform::AudioClip> clip,
                                        std::optional<Services::Audio::AudioLoopTransition> transition) {
    CreateHolders();
    AudioSource* source = nullptr;
    // Sources destroyed with their objects read absent: skip them.
    while (!_available->empty() && !source) {
        source = _available->front().Get();
        _available->erase(_available->begin());
    }
    if (!source) source = &CreateSource();
    _inUse->emplace_back(source);
    // A fade still pending for this source would otherwise stop the new clip when it ends.
    _tokens.Cancel(source);
    source->GetTransform().SetParent(*_inUseHolder, false);
    source->SetClip(std::move(clip));
    // Either kind of transition loops the clip; Fade differs from Raw only in the volume dips
    // AudioManager adds.
    source->Loop = transition.has_value();
    source->Play();
    RefreshCounts();
    return *source;
}

void AudioController::OnCleared(AudioSource& source, std::function<void()> callback) {
    _cleared[&source] = std::move(callback);
}

void AudioController::Release(AudioSource* source) {
    if (!source) return;
    const auto& clip = source->Clip();
    // A 2-second clip given back at 2.0 seconds is cleared at once; given back at 0.5 it fades for
    // FADE_SECONDS first.
    if (clip && source->Time() >= clip->Length()) {
        _tokens.Cancel(source);
        StopAndClear(*source);
        return;
    }
    Platform::CancellationTokenSource& token = _tokens.Renew(source);
    FadeOutAsync(Handle<AudioSource>(source), token.Token()).Forget();
}

// Works through a handle because the source may be destroyed while the fade is awaited.
Platform::Task<> AudioController::FadeOutAsync(Handle<AudioSource> source, Platform::CancellationToken token) {
    const float from = source->Volume();
    Utils::Interpolation::Progress progress = [source](float volume) {
        if (AudioSource* live = source.Get()) live->SetVolume(volume);
    };
    auto fade = Utils::Interpolation::Async(std::move(progress), from, 0.0f, FADE_SECONDS,
                                            Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await fade;
    // A cancelled fade no longer owns the source, so it must not stop or pool it.
    if (token.IsCancellationRequested()) co_return;
    if (AudioSource* live = source.Get()) StopAndClear(*live);
}

void AudioController::StopAndClear(AudioSource& source) {
    source.Stop();
    source.SetClip(nullptr);
    if (_inUse) std::erase_if(*_inUse, [&source](const Handle<AudioSource>& held) { return held.Get() == &source; });
    // With 16 sources idle, the one coming back is destroyed with its object.
    if (AvailableCount() >= MAX) {
        Platform::Destroy(source.GetGameObject());
    } else {
        CreateHolders();
        _available->emplace_back(&source);
        source.GetTransform().SetParent(*_availableHolder, false);
    }
    RefreshCounts();
    auto cleared = _cleared.find(&source);
    if (cleared == _cleared.end()) return;
    // The callback is taken out and its entry erased before the call, so it runs once and may
    // itself use this pool.
    std::function<void()> callback = std::move(cleared->second);
    _cleared.erase(cleared);
    if (callback) callback();
}

void AudioController::RefreshCounts() {
    if (Platform::Transform* inUse = _inUseHolder.Get(); inUse && _inUse)
        inUse->GetGameObject().SetName("InUse [" + std::to_string(_inUse->size()) + "]");
    if (Platform::Transform* available = _availableHolder.Get(); available && _available)
        available->GetGameObject().SetName("Available [" + std::to_string(_available->size()) + "]");
}

}  // namespace VMR::Core::Scenes::Context::Audio
