#include "platform/task/Awaiters.h"

#include "platform/loop/Elapsed.h"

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

bool DelayAwaiter::Test() { return DurationReached(Now() - _start, _seconds); }

}  // namespace VMR::Platform
