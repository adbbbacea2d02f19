#include "platform/task/Awaiters.h"

#include <cmath>

namespace VMR::Platform {

namespace {
const TimeState& LoopTime() { return PlayerLoop::Current().GetTime(); }
}  // namespace

NextFrameAwaiter::NextFrameAwaiter(CancellationToken token)
    : LoopAwaiter(LoopStage::Update, std::move(token)), _frame(LoopTime().FrameCount) {}

bool NextFrameAwaiter::Test() { return LoopTime().FrameCount > _frame; }

DelayFrameAwaiter::DelayFrameAwaiter(int frames, CancellationToken token)
    : LoopAwaiter(LoopStage::Update, std::move(token)), _frames(frames), _start(LoopTime().FrameCount) {}

bool DelayFrameAwaiter::Test() { return LoopTime().FrameCount - _start >= _frames; }

DelayAwaiter::DelayAwaiter(double seconds, bool ignoreTimeScale, CancellationToken token)
    : LoopAwaiter(LoopStage::Update, std::move(token)), _seconds(seconds), _ignoreTimeScale(ignoreTimeScale) {
    _start = Now();
}

double DelayAwaiter::Now() const { return _ignoreTimeScale ? LoopTime().UnscaledTime : LoopTime().Time; }

// The tolerance absorbs float drift from summing frame deltas (60 frames of 1/60 s is one second), and
// the rounding of a duration written as a float, up to half a float's step (0.2f is 3e-9 s above 0.2):
// without it a fade of 0.2f at 30 frames a second takes a seventh frame.
bool DelayAwaiter::Test() { return Now() - _start + 1e-9 + std::abs(_seconds) * 0x1p-24 >= _seconds; }

}  // namespace VMR::Platform
