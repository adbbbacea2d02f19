#include "platform/audio/AudioOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "platform/audio/AudioListener.h"
#include "platform/audio/FfmpegAudioDecoder.h"
#include "platform/core/PlatformLog.h"

namespace VMR::Platform {

namespace {
// After the sources' updates and the engine's end of frame, before the drawing.
constexpr int MixOrder = PlayerLoop::TickableOrder + 500;
AudioOutput* current = nullptr;

// SDL's own driver order, except that on a machine with no sound card ALSA is not tried, directly or under
// sndio: its library would print its failures on stderr before the next driver or the silent sink takes over. A driver named in
// SDL_AUDIODRIVER is the user's choice and goes through SDL as is.
bool StartAudio() {
#ifndef __linux__
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
#else
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    std::error_code error;
    if ((chosen && *chosen) || std::filesystem::exists("/dev/snd", error)) return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i) {
        const std::string_view name = SDL_GetAudioDriver(i);
        // "disk" writes a file and "dummy" plays nothing: the silent sink does that better.
        if (name == "alsa" || name == "sndio" || name == "disk" || name == "dummy") continue;
        if (SDL_AudioInit(name.data()) == 0) return true;
    }
    return false;
#endif
}
}  // namespace

AudioOutput* AudioOutput::Current() { return current; }

AudioOutput::AudioOutput(PlayerLoop& loop, int rate, double keptSeconds) : _loop(loop), _mixer(rate), _keptSeconds(keptSeconds) {
    _previous = current;
    current = this;
    _hook = loop.AddHook(LoopStage::EndOfFrame, MixOrder, [this] { OnFrame(); });
}

AudioOutput::~AudioOutput() {
    _loop.RemoveHook(_hook);
    if (_device) SDL_CloseAudioDevice(_device);
    if (current == this) current = _previous;
}

std::unique_ptr<AudioOutput> AudioOutput::Open(PlayerLoop& loop, bool device, double keptSeconds) {
    auto output = std::unique_ptr<AudioOutput>(new AudioOutput(loop, FfmpegAudioDecoder::OutputRate, keptSeconds));
    if (device && !output->OpenDevice()) PlatformLog::Info("AudioOutput: no audio device; sound goes to a silent sink");
    return output;
}

bool AudioOutput::OpenDevice() {
    // SDL's audio stays initialised for the process, as its video does.
    static const bool started = StartAudio();
    if (!started) return false;
    // The ring holds a little more than the lead, so a frame's writing always fits.
    _ring = std::make_unique<AudioRingBuffer>(static_cast<size_t>(Rate() * LeadSeconds * 4) * 2);
    SDL_AudioSpec wanted{};
    wanted.freq = Rate();
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &AudioOutput::DeviceCallback;
    wanted.userdata = _ring.get();
    SDL_AudioSpec obtained{};
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!_device) {
        _ring.reset();
        return false;
    }
    const char* name = SDL_GetCurrentAudioDriver();
    PlatformLog::Info(std::string("AudioOutput: playing through ") + (name ? name : "an audio device"));
    // Filled once before the device starts, so its first reads find sound.
    OnFrame();
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

// SDL's own thread: copies out of the ring and nothing else.
void AudioOutput::DeviceCallback(void* ring, unsigned char* stream, int length) {
    static_cast<AudioRingBuffer*>(ring)->Read(reinterpret_cast<float*>(stream), static_cast<size_t>(length) / sizeof(float));
}

void AudioOutput::OnFrame() {
    size_t frames = 0;
    if (_ring) {
        if (_ring->TakeRanDry() && !_loggedDry) {
            _loggedDry = true;
            PlatformLog::Warning("AudioOutput: the sound ran out during a long frame; silence played for the gap");
        }
        const auto lead = static_cast<size_t>(Rate() * LeadSeconds) * 2;
        const size_t available = _ring->Available();
        frames = available < lead ? (lead - available) / 2 : 0;
    } else {
        // The silent sink plays at the pace of the unscaled clock.
        _owed += _loop.GetTime().UnscaledDeltaTime * Rate();
        frames = static_cast<size_t>(std::floor(_owed));
        _owed -= static_cast<double>(frames);
    }
    if (frames == 0) return;
    _scratch.resize(frames * 2);
    if (AudioListener::Held()) std::fill(_scratch.begin(), _scratch.end(), 0.0f);
    else _mixer.Mix(_scratch.data(), frames);
    if (_ring) {
        _ring->Write(_scratch.data(), _scratch.size());
        return;
    }
    const auto kept = static_cast<size_t>(Rate() * _keptSeconds) * 2;
    if (kept == 0) return;
    _played.insert(_played.end(), _scratch.begin(), _scratch.end());
    // Trimmed in large steps, so the copy happens rarely.
    if (_played.size() > kept * 2) _played.erase(_played.begin(), _played.end() - static_cast<std::ptrdiff_t>(kept));
}

}  // namespace VMR::Platform
