#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"
#include "platform/engine/Component.h"

namespace VMR::Platform {

// Plays a clip once or in a loop on the frame loop's unscaled clock (sound does not follow the time
// scale). A one-shot that reaches its end stops with its time at the clip's length; a loop wraps to
// the start. Every request and outcome goes to the AudioPlayLog. A component: it plays while its object
// is active and it is enabled; disabling it stops the sound. A clone copies the settings, not the
// playback.
class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    // Changing the clip stops the current playback.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    bool Loop = false;
    bool Mute = false;
    // Plays the clip when the source becomes enabled.
    bool PlayOnAwake = true;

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

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1.0f;
    double _time = 0.0;
    bool _playing = false;
    bool _paused = false;
};

}  // namespace VMR::Platform
