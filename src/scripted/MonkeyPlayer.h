#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/loop/PlayerLoop.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {
class Engine;
}

namespace VMR::Core::Services::Scripted {

// Random input for unattended runs: once the dashboard shows, a few taps, drags and back keys a frame at
// random places, through the same injected input the scripted player uses, for a number of frames played
// back to back; then the run quits. The seed replays the same input. The player's own quit is refused meanwhile, so that
// only the frame count ends the run. Live builds refuse it, as they refuse the scripted player.
class MonkeyPlayer {
public:
    static constexpr std::string_view LOG = "MonkeyPlayer";
    // Followed by the seed.
    static constexpr std::string_view SWITCH = "--monkey";
    // Followed by the number of frames to play.
    static constexpr std::string_view FRAMES_SWITCH = "--monkey-frames";
    static constexpr int64_t DEFAULT_FRAMES = 3000;
    // A progress line every this many frames: a run that stops logging them hangs.
    static constexpr int64_t PROGRESS_FRAMES = 250;

    struct Settings {
        uint32_t Seed = 0;
        int64_t Frames = DEFAULT_FRAMES;
        // Empty texts for what was not given; none, with an error line, for what does not read.
        static std::optional<Settings> Parse(std::string_view seed, std::string_view frames);
    };

    MonkeyPlayer(Platform::Engine& engine, Settings settings);
    ~MonkeyPlayer();
    MonkeyPlayer(const MonkeyPlayer&) = delete;
    MonkeyPlayer& operator=(const MonkeyPlayer&) = delete;

    int64_t FramesPlayed() const { return _played; }

private:
    void OnFrame();
    bool Begin();
    void Act();
    void StepDrag();
    void End();
    Platform::Vector2 RandomPlace();

    Platform::Engine& _engine;
    Settings _settings;
    std::mt19937 _random;
    bool _started = false;
    bool _ended = false;
    int64_t _played = 0;
    // The loop's own rate, given back once the frames are played.
    double _pacedFrameRate = 0.0;
    bool _backHeld = false;
    struct Drag {
        Platform::Vector2 From;
        Platform::Vector2 To;
        int Steps = 0;
        int Step = 0;
    };
    std::optional<Drag> _drag;
    Platform::PlayerLoop::HookId _hook{};
};

}  // namespace VMR::Core::Services::Scripted
