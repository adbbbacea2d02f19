/*
 * Keeps each source's playback clock and state, plus the registry of enabled sources that the
 * mixer walks. Update advances the clock through Tick, while the mixer runs on its own cursor and
 * rereads the clock only when the generation changes. Code that makes the position jump must
 * therefore bump the generation; the wrap in Tick does not, because the mixer wraps its cursor
 * itself.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioPlayLog.h"
#include "platform/loop/Time.h"

namespace VMR::Platform {

// Clock, state flags and generation keep their defaults, and the id is drawn anew, so a clone gets
// its own mixer voice.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      Loop(other.Loop),
      Mute(other.Mute),
      PlayOnAwake(other.PlayOnAwake),
      SpatialBlend(other.SpatialBlend),
      _clip(other._clip),
      _volume(other._volume),
      _pitch(other._pitch) {}

namespace {
std::vector<AudioSource*>& Registry() {
    static std::vector<AudioSource*> sources;
    return sources;
}
}  // namespace

// The registry holds raw pointers, so a source must leave it before its memory goes.
AudioSource::~AudioSource() { std::erase(Registry(), this); }

const std::vector<AudioSource*>& AudioSource::All() { return Registry(); }

uint64_t AudioSource::NextId() {
    static uint64_t next = 0;
    return ++next;
}

void AudioSource::OnEnable() {
    // A source listed twice would be mixed twice in one pass.
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end()) Registry().push_back(this);
    if (PlayOnAwake && _clip) Play();
}

void AudioSource::Update() {
    if (AudioListener::Held()) return;
    Tick(Time::UnscaledDeltaTime());
}

void AudioSource::OnDisable() {
    Stop();
    std::erase(Registry(), this);
}

void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, 0.0f, 3.0f); }

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip == _clip) return;
    // Stops while the old clip is still set, so the log entry names that one.
    if (_playing || _paused) Stop();
    _clip = std::move(clip);
    _time = 0.0;
    ++_generation;
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetTime(double seconds) {
    _time = _clip ? std::clamp(seconds, 0.0, _clip->Length()) : 0.0;
    ++_generation;
}

void AudioSource::Play() {
    if (!_clip) return;
    _time = 0.0;
    _playing = true;
    _paused = false;
    ++_generation;
    AudioPlayLog::Add(AudioPlayLog::Kind::Play, _clip->Name(), _volume);
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip) return;
    AudioPlayLog::Add(AudioPlayLog::Kind::OneShot, clip->Name(), _volume * volumeScale);
    // The request is logged above even when no output is open.
    if (AudioOutput* output = AudioOutput::Current()) output->Mixer().PlayOneShot(clip, volumeScale, *this);
}

// Pausing leaves time and generation alone, so after UnPause the mixer goes on from its own
// cursor.
void AudioSource::Pause() {
    if (!_playing) return;
    _playing = false;
    _paused = true;
    AudioPlayLog::Add(AudioPlayLog::Kind::Pause, _clip ? _clip->Name() : "", _volume);
}

void AudioSource::UnPause() {
    if (!_paused) return;
    _paused = false;
    _playing = true;
    AudioPlayLog::Add(AudioPlayLog::Kind::UnPause, _clip ? _clip->Name() : "", _volume);
}

void AudioSource::Stop() {
    const bool wasActive = _playing || _paused;
    _playing = false;
    _paused = false;
    _time = 0.0;
    ++_generation;
    // An idle source is rewound as well, but adds no log entry.
    if (wasActive) AudioPlayLog::Add(AudioPlayLog::Kind::Stop, _clip ? _clip->Name() : "", _volume);
}

void AudioSource::Tick(double deltaSeconds) {
    if (!_playing || !_clip) return;
    // Read on each tick, since a deferred decode can replace the clip's length during playback.
    const double length = _clip->Length();
    _time += deltaSeconds * _pitch;
    if (_time < length) return;
    // A clip of zero length ends even with Loop set, which also keeps zero out of fmod.
    if (Loop && length > 0) {
        // A step over several lengths wraps once: 2.5 in a 1-second clip lands at 0.5, with a
        // single Loop entry.
        _time = std::fmod(_time, length);
        AudioPlayLog::Add(AudioPlayLog::Kind::Loop, _clip->Name(), _volume);
        return;
    }
    // The position stays at the end, so whoever gives the source back sees a finished clip.
    _time = length;
    _playing = false;
    AudioPlayLog::Add(AudioPlayLog::Kind::End, _clip->Name(), _volume);
}

}  // namespace VMR::Platform
