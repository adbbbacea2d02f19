#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"

namespace VMR::Platform {

class AudioClip;
class AudioSource;

// Mixes the enabled audio sources (and their one-shots) into interleaved stereo at one rate: each
// playing source from where its playback stands, looping, at its volume and pitch, under the listener's
// volume. It follows a source's own clock only when its playback jumps (play, stop, seek, new clip), so
// the sound stays continuous between frames. Runs on the frame loop.
class AudioMixer {
public:
    explicit AudioMixer(int rate) : _rate(rate) {}

    int Rate() const { return _rate; }
    // Fills `frames` stereo frames (2 × frames samples).
    void Mix(float* out, size_t frames);
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale, AudioSource& owner);
    size_t VoiceCount() const { return _voices.size() + _oneShots.size(); }

private:
    struct Voice {
        uint64_t Generation = 0;
        // In frames of the clip.
        double Cursor = 0.0;
        bool Seen = false;
    };
    struct OneShot {
        std::shared_ptr<const AudioClip> Clip;
        Handle<AudioSource> Owner;
        float VolumeScale = 1.0f;
        double Cursor = 0.0;
    };
    // Adds the clip from `cursor` on; false once a clip that does not loop has ended.
    bool Add(const AudioClip& clip, double& cursor, float volume, float pitch, bool loop, float* out, size_t frames) const;

    int _rate;
    std::unordered_map<uint64_t, Voice> _voices;
    std::vector<OneShot> _oneShots;
};

}  // namespace VMR::Platform
