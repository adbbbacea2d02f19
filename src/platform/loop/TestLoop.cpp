#include "platform/loop/TestLoop.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include <chrono>
#include <limits>

#include "platform/io/FileWorker.h"

namespace VMR::Platform {

namespace {
// Long enough for any job of a test; a frame that waits this long runs anyway.
constexpr std::chrono::seconds LongestWait{10};
}  // namespace

TestLoop::TestLoop() : TestLoop(FileWork::FinishedBeforeFrame) {}

TestLoop::TestLoop(double maximumDeltaTime) : TestLoop(FileWork::FinishedBeforeFrame, maximumDeltaTime) {}

TestLoop::TestLoop(FileWork fileWork, double maximumDeltaTime)
    : _clock(std::make_shared<ManualClock>()), _loop(std::make_unique<PlayerLoop>(_clock)), _fileWork(fileWork) {
    _loop->GetTime().MaximumDeltaTime = maximumDeltaTime;
    if (_fileWork == FileWork::Beside) {
        // A job's end wakes the frame that waits on I/O for it.
        FileWorker::SetJobEndedWake([&io = _loop->Io()] { boost::asio::post(io, [] {}); });
    }
}

TestLoop::~TestLoop() {
    // Set under the worker's lock: no wake is posted to this loop's I/O once it is cleared.
    if (_fileWork == FileWork::Beside) FileWorker::SetJobEndedWake(nullptr);
}

void TestLoop::Step(double dt) {
    // Frames here take no real time and file work does.
    if (_fileWork == FileWork::FinishedBeforeFrame) {
        if (FileWorker::Pending() > 0) FileWorker::WaitForIdle(LongestWait);
        _clock->Advance(dt);
        _loop->RunFrame();
        return;
    }
    // The frame's I/O poll waits for its first completion or a job's end, at most the frame's length in
    // real time, as the executable's frame would: the clock never runs faster than the jobs' time.
    const bool inFlight = FileWorker::Pending() > 0;
    if (inFlight) _loop->SetIoWait(std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::duration<double>(dt)));
    _clock->Advance(dt);
    _loop->RunFrame();
    if (inFlight) _loop->SetIoWait(std::chrono::microseconds(0));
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
