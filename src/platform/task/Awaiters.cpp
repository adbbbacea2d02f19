#include "platform/task/Awaiters.h"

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

// The tolerance absorbs float drift from summing frame deltas (60 frames of 1/60 s is one second).
bool DelayAwaiter::Test() { return Now() - _start + 1e-9 >= _seconds; }

}  // namespace VMR::Platform
