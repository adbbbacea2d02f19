#pragma once

#include <memory>
#include <optional>
#include <string>

#include "overlays/audio/AudioLoopTransition.h"
#include "platform/engine/Handle.h"
#include "platform/math/AnimationCurve.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "utils/IVerifiableDisposable.h"

namespace VMR::Platform {
class AudioSource;
}

namespace VMR::Core::Services::Audio {

// The handle of one requested sound or music. The caller stops it by disposing it; the player binds it
// to a source and gives it the curve through which its requested volume reaches that source.
class AudioReader final : public Utils::IVerifiableDisposable {
public:
    AudioReader(std::string key, float volume, std::optional<AudioLoopTransition> transition, float delay);
    ~AudioReader() override;
    AudioReader(const AudioReader&) = delete;
    AudioReader& operator=(const AudioReader&) = delete;

    const std::string& Key() const { return _key; }
    void SetKey(std::string key) { _key = std::move(key); }
    // Absent for a one-shot.
    const std::optional<AudioLoopTransition>& Transition() const { return _transition; }
    void SetTransition(std::optional<AudioLoopTransition> transition) { _transition = transition; }
    // Seconds to wait from the request before playing.
    float Delay() const { return _delay; }
    void SetDelay(float delay) { _delay = delay; }
    bool IsDisposed() const override { return _isDisposed; }

    // The requested volume, 0 to 1.
    float Volume() const { return _volume; }
    float GetVolume() const { return _volume; }
    // Without a source and a curve it is only remembered, and applied once both are there.
    void SetVolume(float volume);
    void SetVolumeCompensation(std::shared_ptr<const Platform::AnimationCurve> curve, float initialVolume);

    void SetSource(Platform::AudioSource* source);
    Platform::AudioSource* Source() const;
    bool IsPlaying() const;
    // Resume and pause the bound source; nothing before playback or after disposal.
    void Play();
    void Pause();

    // Raised once, on the first Dispose; its listeners are dropped afterwards.
    Platform::Observable<Platform::Unit> DisposeEvent() const { return _disposeEvent.AsObservable(); }
    void Dispose() override;

private:
    std::string _key;
    std::optional<AudioLoopTransition> _transition;
    float _delay = 0.0f;
    bool _isDisposed = false;
    float _volume = 0.0f;
    Platform::Handle<Platform::AudioSource> _source;
    std::shared_ptr<const Platform::AnimationCurve> _volumeCompensation;
    Platform::Subject<Platform::Unit> _disposeEvent;
};

}  // namespace VMR::Core::Services::Audio
