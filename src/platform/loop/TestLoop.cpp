#include "platform/loop/TestLoop.h"

#include <chrono>
#include <limits>

#include "platform/io/FileWorker.h"

namespace VMR::Platform {

TestLoop::TestLoop() : TestLoop(std::numeric_limits<double>::infinity()) {}

TestLoop::TestLoop(double maximumDeltaTime)
    : _clock(std::make_shared<ManualClock>()), _loop(std::make_unique<PlayerLoop>(_clock)) {
    _loop->GetTime().MaximumDeltaTime = maximumDeltaTime;
}

void TestLoop::Step(double dt) {
    // Frames here take no real time and file work does: the worker finishes what it was given before the
    // next frame, so a file task always ends in the frame after it started, whatever the disk's speed.
    if (FileWorker::Pending() > 0) FileWorker::WaitForIdle(std::chrono::seconds(10));
    _clock->Advance(dt);
    _loop->RunFrame();
}

void TestLoop::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames; ++i) Step(dt);
}

void TestLoop::StepSeconds(double seconds, double dt) {
    const double end = _clock->Seconds() + seconds - 1e-9;
    while (_clock->Seconds() < end) Step(dt);
}

bool TestLoop::RunUntil(const std::function<bool()>& predicate, int maxFrames, double dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate()) return true;
        Step(dt);
    }
    return predicate();
}

}  // namespace VMR::Platform
