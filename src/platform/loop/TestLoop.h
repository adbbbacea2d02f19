#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

// A frame loop on a manual clock: time moves only when the test steps it, so every delay, timeout and
// animation is deterministic. I/O on loopback still completes for real inside the steps.
class TestLoop {
public:
    static constexpr double DefaultFrame = 1.0 / 60.0;

    // How the frames meet the file worker's jobs.
    enum class FileWork {
        // The worker finishes what it was given before each frame: a file task always ends in the frame
        // after it started, whatever the disk's speed.
        FinishedBeforeFrame,
        // As the executable runs: the worker runs beside the frames. A frame begun while jobs are in flight
        // first waits for one of them to end, for I/O, or for its own length in real time, so frames that
        // could only wait do not spin and move the clock ahead of the work. For loops that wait on no I/O
        // between frames otherwise.
        Beside,
    };

    TestLoop();
    explicit TestLoop(double maximumDeltaTime);
    explicit TestLoop(FileWork fileWork, double maximumDeltaTime = std::numeric_limits<double>::infinity());
    ~TestLoop();
    TestLoop(const TestLoop&) = delete;
    TestLoop& operator=(const TestLoop&) = delete;

    PlayerLoop& Loop() { return *_loop; }
    boost::asio::io_context& Io() { return _loop->Io(); }
    TimeState& GetTime() { return _loop->GetTime(); }

    // Advances the clock by dt and runs one frame.
    void Step(double dt = DefaultFrame);
    void StepFrames(int frames, double dt = DefaultFrame);
    // Steps frames of dt until at least `seconds` have passed on the clock.
    void StepSeconds(double seconds, double dt = DefaultFrame);
    // Steps until the predicate holds (tested before each frame); false if it never did.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 10000, double dt = DefaultFrame);

private:
    std::shared_ptr<ManualClock> _clock;
    std::unique_ptr<PlayerLoop> _loop;
    FileWork _fileWork;
};

}  // namespace VMR::Platform
