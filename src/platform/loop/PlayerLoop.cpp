/*
 * Drives frames: each one advances the time, lets I/O handlers run, then goes through the stages
 * in a fixed order. A stage runs its hooks, then its posted actions, then polls its waiting
 * coroutines and resumes the ready ones. Whatever is registered during a pass waits for that
 * stage's next pass, so a task that waits again cannot hold a frame forever. At the end, waits are
 * aborted and resumed so that their tasks unwind. The static Time functions read the state of the
 * current loop.
 */
#include "platform/loop/PlayerLoop.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/core/PlatformLog.h"

namespace VMR::Platform {

namespace {
PlayerLoop* s_current = nullptr;
// Bounds the unwinding when tasks keep starting new waits or posting new actions after being
// canceled.
constexpr int ShutdownRounds = 64;
}  // namespace

// Holds the I/O context open while no operation is pending. Without it run_for would return at
// once when out of work, and Run would not wait between frames.
struct PlayerLoop::IoWork {
    explicit IoWork(boost::asio::io_context& io) : Guard(boost::asio::make_work_guard(io)) {}
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> Guard;
};

PlayerLoop::PlayerLoop(std::shared_ptr<IMonotonicClock> clock)
    : _clock(std::move(clock)),
      _io(std::make_unique<boost::asio::io_context>()),
      _work(std::make_unique<IoWork>(*_io)) {
    _startSeconds = _lastSeconds = _clock->Seconds();
    // Loops nest: the newest is current, and its destructor puts the one before it back.
    _previous = s_current;
    s_current = this;
}

PlayerLoop::~PlayerLoop() {
    // Comes before the loop stops being current, so tasks that unwind here can still reach it
    // through Current().
    Shutdown();
    if (s_current == this) s_current = _previous;
}

PlayerLoop& PlayerLoop::Current() {
    if (!s_current) throw std::logic_error("no PlayerLoop is running");
    return *s_current;
}

PlayerLoop* PlayerLoop::TryCurrent() { return s_current; }

void PlayerLoop::RunFrame() {
    AdvanceTime();
    PollIo();

    // Scaled time is spent in fixed steps and the rest is carried over: with a step of 0.02, a
    // delta of 0.05 runs two steps and leaves 0.01. A time scale of 0 runs none.
    _fixedAccumulator += _time.DeltaTime;
    // A tiny tolerance keeps 0.02 s frames from losing a fixed step to rounding.
    int steps = 0;
    while (_fixedAccumulator + 1e-9 >= _time.FixedDeltaTime && steps < 8) {
        _fixedAccumulator -= _time.FixedDeltaTime;
        _time.FixedTime += _time.FixedDeltaTime;
        _time.InFixedStep = true;
        RunStage(LoopStage::FixedUpdate);
        _time.InFixedStep = false;
        ++steps;
    }
    // At the limit the backlog is dropped; carried over, it would make the following frames slow
    // as well.
    if (steps == 8) _fixedAccumulator = 0.0;

    RunStage(LoopStage::Input);
    RunStage(LoopStage::Update);
    RunStage(LoopStage::LateUpdate);
    RunStage(LoopStage::Layout);
    RunStage(LoopStage::EndOfFrame);
    _stage = LoopStage::Idle;
}

void PlayerLoop::Run() {
    using namespace std::chrono;
    while (!_quitRequested) {
        // A target of zero or less means no wait between frames.
        const double frameSeconds = _targetFrameRate > 0 ? 1.0 / _targetFrameRate : 0.0;
        const double frameStart = _clock->Seconds();
        RunFrame();
        if (_quitRequested) break;
        // Only what the frame left over is waited for. At 50 frames a second and a clock rate of
        // 4, a frame that took 0.004 leaves 0.016 clock seconds, which is 0.004 real ones.
        const double wait = frameSeconds - (_clock->Seconds() - frameStart);
        if (wait > 0) {
            // Handlers run during the wait too, so Resume has to see this stage and put
            // resumptions off to Update.
            _stage = LoopStage::PollIo;
            // The frame's length is in the clock's seconds; the wait is in real ones.
            _io->run_for(duration_cast<steady_clock::duration>(duration<double>(wait / _clock->Rate())));
            // A stopped context runs no handlers until it is restarted.
            if (_io->stopped()) _io->restart();
            _stage = LoopStage::Idle;
        }
    }
}

void PlayerLoop::AdvanceTime() {
    _stage = LoopStage::Time;
    const double now = _clock->Seconds();
    double unscaled = now - _lastSeconds;
    _lastSeconds = now;
    if (unscaled < 0) unscaled = 0;
    // A stall counts as one longest frame. With a maximum of 0.1, a 3 s stall moves UnscaledTime
    // by 0.1 but RealtimeSinceStartup by 3.
    if (unscaled > _time.MaximumDeltaTime) unscaled = _time.MaximumDeltaTime;
    _time.UnscaledDeltaTime = unscaled;
    _time.DeltaTime = unscaled * _time.TimeScale;
    _time.UnscaledTime += unscaled;
    _time.Time += _time.DeltaTime;
    _time.RealtimeSinceStartup = now - _startSeconds;
    ++_time.FrameCount;
}

void PlayerLoop::PollIo() {
    _stage = LoopStage::PollIo;
    // Blocks until one handler has run or the wait is over; the poll below then runs what else is
    // ready without blocking.
    if (_ioWait.count() > 0) {
        _io->run_one_for(_ioWait);
        if (_io->stopped()) _io->restart();
    }
    _io->poll();
    if (_io->stopped()) _io->restart();
}

void PlayerLoop::RunStage(LoopStage stage) {
    _stage = stage;
    auto& queue = Queue(stage);
    // Everything registered from here on, hooks of this stage included, waits for the next pass.
    queue.Current.swap(queue.Waiters);
    queue.PostedCurrent.swap(queue.Posted);
    RunHooks(stage);
    Continue(queue);
}

void PlayerLoop::RunHooks(LoopStage stage) {
    auto& hooks = Queue(stage).Hooks;
    ++_hookIterationDepth;
    const size_t count = hooks.size();
    for (size_t i = 0; i < count && i < hooks.size(); ++i) {
        // A hook removed earlier in this same pass no longer runs.
        if (hooks[i].Removed) continue;
        // Hooks added meanwhile are appended past `count`, and a reallocation moves the handles, not the
        // callable they point at. Nothing frees a callable while any stage's hooks run (removal only marks
        // it; the list is tidied at depth 0), so a plain pointer to it is enough.
        std::function<void()>* run = hooks[i].Run.get();
        (*run)();
    }
    --_hookIterationDepth;
    // Tidies this stage only. Another stage whose hooks changed meanwhile stays marked and is
    // tidied after its own hooks next run.
    if (_hookIterationDepth == 0) TidyHooks(Queue(stage));
}

void PlayerLoop::TidyHooks(StageQueue& queue) {
    // Most frames change no hook: the sort's buffer would be an allocation per stage and frame.
    if (!queue.HooksUntidy) return;
    queue.HooksUntidy = false;
    std::erase_if(queue.Hooks, [](const Hook& hook) { return hook.Removed; });
    // Stable, so equal orders run as they were added: A at 0, B at 10 and C at 0 run as A, C, B.
    std::stable_sort(queue.Hooks.begin(), queue.Hooks.end(), [](const Hook& a, const Hook& b) { return a.Order < b.Order; });
}

// Takes the lists RunStage swapped out. If A, B and C wait, B is not ready and A registers D when
// resumed, the next pass polls B, then D.
void PlayerLoop::Continue(StageQueue& queue) {
    for (size_t i = 0; i < queue.PostedCurrent.size(); ++i) queue.PostedCurrent[i]();
    queue.PostedCurrent.clear();
    for (LoopWaiter* waiter : queue.Current) {
        if (waiter->Poll()) {
            waiter->Continuation.resume();
        } else {
            queue.Keep.push_back(waiter);
        }
    }
    queue.Current.clear();
    // Survivors keep their order ahead of the waits registered during this pass.
    queue.Keep.insert(queue.Keep.end(), queue.Waiters.begin(), queue.Waiters.end());
    queue.Waiters.swap(queue.Keep);
    queue.Keep.clear();
}

PlayerLoop::HookId PlayerLoop::AddHook(LoopStage stage, int order, std::function<void()> hook) {
    auto& hooks = Queue(stage).Hooks;
    // One counter serves all stages, so an id alone is enough for RemoveHook, which looks through
    // every queue.
    const HookId id = _nextHookId++;
    hooks.push_back(Hook{id, order, std::make_shared<std::function<void()>>(std::move(hook))});
    Queue(stage).HooksUntidy = true;
    // While hooks run the sort is put off, since moving entries would upset the index of the
    // running loop.
    if (_hookIterationDepth == 0) TidyHooks(Queue(stage));
    return id;
}

void PlayerLoop::RemoveHook(HookId id) {
    for (auto& queue : _queues) {
        for (auto& hook : queue.Hooks) {
            if (hook.Id != id) continue;
            hook.Removed = true;
            queue.HooksUntidy = true;
        }
        if (_hookIterationDepth == 0) TidyHooks(queue);
    }
}

void PlayerLoop::Register(LoopStage stage, LoopWaiter* waiter) {
    if (_stage == LoopStage::Shutdown) {
        waiter->Abort();
    }
    // Queued even when just aborted: a later round of EndPendingWaits is what resumes it.
    Queue(stage).Waiters.push_back(waiter);
}

void PlayerLoop::Post(LoopStage stage, std::function<void()> action) { Queue(stage).Posted.push_back(std::move(action)); }

// Inside an I/O handler the coroutine is posted to Update instead of running there; in other
// stages it resumes before this call returns.
void PlayerLoop::Resume(std::coroutine_handle<> handle) {
    if (_stage == LoopStage::PollIo) {
        Post(LoopStage::Update, [handle] { handle.resume(); });
    } else {
        handle.resume();
    }
}

size_t PlayerLoop::PendingWaiterCount() const {
    size_t count = 0;
    for (const auto& queue : _queues) count += queue.Waiters.size();
    return count;
}

void PlayerLoop::EndPendingWaits() {
    // Pending waits end as canceled so every suspended task unwinds and frees its frame.
    _stage = LoopStage::Shutdown;
    // Each round empties the queues before running anything, because resumed tasks may register or
    // post again; those land in the next round.
    for (int round = 0; round < ShutdownRounds; ++round) {
        std::vector<LoopWaiter*> waiters;
        std::vector<std::function<void()>> posted;
        for (auto& queue : _queues) {
            waiters.insert(waiters.end(), queue.Waiters.begin(), queue.Waiters.end());
            queue.Waiters.clear();
            for (auto& action : queue.Posted) posted.push_back(std::move(action));
            queue.Posted.clear();
        }
        if (waiters.empty() && posted.empty()) break;
        for (auto& action : posted) action();
        for (LoopWaiter* waiter : waiters) {
            waiter->Abort();
            waiter->Continuation.resume();
        }
    }
}

// Can run twice, as when the destructor follows an explicit call: the second finds the guard gone
// and ends only waits added since.
void PlayerLoop::Shutdown() {
    _work.reset();
    EndPendingWaits();
    if (PendingWaiterCount() > 0) {
        PlatformLog::Warning("PlayerLoop | tasks still waiting at shutdown: " + std::to_string(PendingWaiterCount()));
    }
    // Cleared last, so hooks outlive the tasks that unwind above.
    for (auto& queue : _queues) queue.Hooks.clear();
}

// Time's static view.
namespace {
// Throws when no loop exists, and so do the Time functions built on it.
TimeState& CurrentTime() { return PlayerLoop::Current().GetTime(); }
}  // namespace

double Time::DeltaTime() {
    // Code shared by fixed and normal updates gets the step that fits where it is called from.
    auto& time = CurrentTime();
    return time.InFixedStep ? time.FixedDeltaTime : time.DeltaTime;
}
double Time::UnscaledDeltaTime() { return CurrentTime().UnscaledDeltaTime; }
double Time::TimeSinceStart() { return CurrentTime().Time; }
double Time::UnscaledTime() { return CurrentTime().UnscaledTime; }
double Time::RealtimeSinceStartup() { return CurrentTime().RealtimeSinceStartup; }
double Time::TimeScale() { return CurrentTime().TimeScale; }
// Negative scales become 0. The current frame's DeltaTime is already computed, so the change shows
// from the next frame on.
void Time::SetTimeScale(double scale) { CurrentTime().TimeScale = scale < 0 ? 0 : scale; }
double Time::FixedDeltaTime() { return CurrentTime().FixedDeltaTime; }
int64_t Time::FrameCount() { return CurrentTime().FrameCount; }

}  // namespace VMR::Platform
