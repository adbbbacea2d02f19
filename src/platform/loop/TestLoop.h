#pragma once

#include <functional>
#include <memory>

#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

// A frame loop on a manual clock: time moves only when the test steps it, so every delay, timeout and
// animation is deterministic. I/O on loopback still completes for real inside the steps.
class TestLoop {
public:
    static constexpr double DefaultFrame = 1.0 / 60.0;

    TestLoop();
    explicit TestLoop(double maximumDeltaTime);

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
};

}  // namespace VMR::Platform
