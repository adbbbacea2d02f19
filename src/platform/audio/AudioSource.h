#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace VMR::Platform {

// Plays a clip once or in a loop on the frame loop's unscaled clock (sound does not follow the time
// scale), at its pitch; its time holds while the listener or the application is paused. The audio
// output's mixer reads what it plays. A one-shot that reaches its end stops with its time at the clip's length; a loop wraps to
// the start. Every request and outcome goes to the AudioPlayLog. A component: it plays while its object
// is active and it is enabled; disabling it stops the sound. A clone copies the settings, not the
// playback.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    ~AudioSource() override;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Changing the clip stops the current playback.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    bool Loop = false;
    bool Mute = false;
    // Plays the clip when the source becomes enabled.
    bool PlayOnAwake = true;

    // 2D playback only; kept for callers that set it.
    float SpatialBlend = 0.0f;

    float Pitch() const { return _pitch; }
    // Clamped to 0..3; time runs at this rate.
    void SetPitch(float pitch);

    float Volume() const { return _volume; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // Seconds into the clip.
    double Time() const { return _time; }
    // Clamped into the clip.
    void SetTime(double seconds);

    bool IsPlaying() const { return _playing; }
    // From the start (also after a pause); nothing without a clip.
    void Play();
    // Plays a clip over whatever this source plays, without changing its state.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1.0f);
    void Pause();
    void UnPause();
    void Stop();

    // One frame of playback, on the unscaled clock.
    void Tick(double deltaSeconds);

    // Changes whenever playback jumps (play, stop, seek, new clip), so the mixer knows to follow.
    uint64_t Generation() const { return _generation; }
    // Unique for the process, never reused.
    uint64_t Id() const { return _id; }
    // The enabled sources, in the order they were enabled.
    static const std::vector<AudioSource*>& All();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    double _time = 0.0;
    float _pitch = 1.0f;
    bool _playing = false;
    bool _paused = false;
    uint64_t _generation = 0;
    uint64_t _id = NextId();
    static uint64_t NextId();
};

}  // namespace VMR::Platform
