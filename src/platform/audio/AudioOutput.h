#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioRingBuffer.h"
#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

// Makes the audio sources heard. At the end of every frame the mixer fills a ring buffer about 100 ms
// ahead of what the device has played; SDL's device thread only copies out of it, without locks, and
// plays silence (logged once per run) when a long frame left it dry. With no device (a server, CI, a
// headless run) a silent sink takes the same samples at the pace of the loop's unscaled clock, so playback
// behaves the same; it keeps the last seconds of them only when asked (tests read them). While the listener or the
// application is paused nothing advances and silence plays.
class AudioOutput {
public:
    static constexpr double LeadSeconds = 0.1;
    static constexpr double KeptSeconds = 10.0;

    // With `device`, SDL's default output when one opens; the silent sink otherwise, which keeps its last
    // `keptSeconds` of samples (up to twice that between two trims: 7.7 MB for the default's ten seconds).
    static std::unique_ptr<AudioOutput> Open(PlayerLoop& loop, bool device, double keptSeconds = KeptSeconds);
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // The output of this process (the last one opened and still open), or null.
    static AudioOutput* Current();

    bool HasDevice() const { return _device != 0; }
    AudioMixer& Mixer() { return _mixer; }
    int Rate() const { return _mixer.Rate(); }
    // The silent sink's last samples (interleaved stereo), oldest first; empty with a device or none kept.
    const std::vector<float>& Played() const { return _played; }
    void ClearPlayed() { _played.clear(); }

private:
    AudioOutput(PlayerLoop& loop, int rate, double keptSeconds);
    void OnFrame();
    bool OpenDevice();
    static void DeviceCallback(void* self, unsigned char* stream, int length);

    PlayerLoop& _loop;
    AudioMixer _mixer;
    std::unique_ptr<AudioRingBuffer> _ring;
    unsigned _device = 0;
    PlayerLoop::HookId _hook = 0;
    double _owed = 0.0;
    std::vector<float> _scratch;
    std::vector<float> _played;
    double _keptSeconds;
    bool _loggedDry = false;
    AudioOutput* _previous = nullptr;
};

}  // namespace VMR::Platform
