/*
 * Keeps the requested volume and the disposal state of one sound, and passes volume, pause and
 * resume on to the bound source while there is one. Disposing only raises the event; the source
 * itself is not stopped here.
 */
#include "overlays/audio/AudioReader.h"

#include "platform/audio/AudioSource.h"

namespace VMR::Core::Services::Audio {

AudioReader::AudioReader(std::string key, float volume, std::optional<AudioLoopTransition> transition, float delay)
    : _key(std::move(key)), _transition(transition), _delay(delay) {
    SetVolume(volume);
}

AudioReader::~AudioReader() = default;

void AudioReader::SetVolume(float volume) {
    _volume = volume;
    // A disposed handle's source is fading back into the pool, maybe already playing for another.
    if (_isDisposed) return;
    // The source gets the curve's value, not the request: if the curve maps 0.5 to 0.25, the
    // source is set to 0.25 while Volume still returns 0.5.
    Platform::AudioSource* source = _source.Get();
    if (source && _volumeCompensation) source->SetVolume(_volumeCompensation->Evaluate(volume));
}

void AudioReader::SetVolumeCompensation(std::shared_ptr<const Platform::AnimationCurve> curve, float initialVolume) {
    _volumeCompensation = std::move(curve);
    SetVolume(initialVolume);
}

// Binding does not apply the volume, so SetVolumeCompensation or SetVolume has to follow.
void AudioReader::SetSource(Platform::AudioSource* source) { _source = Platform::Handle<Platform::AudioSource>(source); }

Platform::AudioSource* AudioReader::Source() const { return _source.Get(); }

bool AudioReader::IsPlaying() const {
    const Platform::AudioSource* source = _source.Get();
    return source && source->IsPlaying();
}

void AudioReader::Play() {
    Platform::AudioSource* source = _source.Get();
    if (source && !_isDisposed) source->UnPause();
}

void AudioReader::Pause() {
    Platform::AudioSource* source = _source.Get();
    if (source && !_isDisposed) source->Pause();
}

void AudioReader::Dispose() {
    if (_isDisposed) return;
    // Set before the event, so a listener that calls Dispose again returns at once.
    _isDisposed = true;
    _disposeEvent.OnNext(Platform::Unit{});
    _disposeEvent.OnCompleted();
}

}  // namespace VMR::Core::Services::Audio
