#pragma once

#include <array>
#include <chrono>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/loop/Clock.h"
#include "platform/loop/LoopStage.h"
#include "platform/loop/Time.h"

// The io_context stays out of this header, which nearly every file includes: only the files that start
// I/O include Asio.
namespace boost::asio {
class io_context;
}

namespace VMR::Platform {

// Something a suspended task waits on; the loop tests it once per pass of its stage.
class LoopWaiter {
public:
    virtual ~LoopWaiter() = default;
    // True when the wait is over; the loop then resumes Continuation.
    virtual bool Poll() = 0;
    // The loop is shutting down: the wait must end (as canceled) when resumed.
    virtual void Abort() = 0;

    std::coroutine_handle<> Continuation;
};

// The one frame loop. Everything runs on its thread; I/O runs on its io_context and is polled once per
// frame (and waited on between frames in real runs).
class PlayerLoop {
public:
    using HookId = uint64_t;

    // Hook orders inside a stage: engine components first, then the container's tickables.
    static constexpr int ComponentOrder = 0;
    static constexpr int TickableOrder = 100;

    explicit PlayerLoop(std::shared_ptr<IMonotonicClock> clock = std::make_shared<SteadyClock>());
    ~PlayerLoop();
    PlayerLoop(const PlayerLoop&) = delete;
    PlayerLoop& operator=(const PlayerLoop&) = delete;

    // The loop of this process (the most recently created one still alive).
    static PlayerLoop& Current();
    static PlayerLoop* TryCurrent();

    boost::asio::io_context& Io() { return *_io; }
    TimeState& GetTime() { return _time; }
    const TimeState& GetTime() const { return _time; }
    LoopStage Stage() const { return _stage; }

    void RunFrame();
    // Runs frames at the target rate (frames a second of the loop's clock) until RequestQuit, waiting on
    // I/O between frames. The rate is read every frame, so a change takes effect at once; 0 or less runs
    // frames back to back.
    void Run();
    void Run(double targetFrameRate) {
        SetTargetFrameRate(targetFrameRate);
        Run();
    }
    void SetTargetFrameRate(double rate) { _targetFrameRate = rate; }
    double TargetFrameRate() const { return _targetFrameRate; }
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const { return _quitRequested; }

    // When set, each frame's I/O poll may block up to this long for the first completion (tests that
    // talk to a server over loopback).
    void SetIoWait(std::chrono::microseconds wait) { _ioWait = wait; }

    HookId AddHook(LoopStage stage, int order, std::function<void()> hook);
    void RemoveHook(HookId id);

    // A waiter registered now is first tested in the next pass of its stage that begins after this call.
    void Register(LoopStage stage, LoopWaiter* waiter);
    // Runs in the next continuation pass of the stage (I/O completions, resumptions from callbacks).
    void Post(LoopStage stage, std::function<void()> action);
    // Resumes a task: inline when called from loop code, queued for the update phase when called from
    // an I/O completion or between frames.
    void Resume(std::coroutine_handle<> handle);
    bool IsIoContext() const { return _stage == LoopStage::PollIo; }

    size_t PendingWaiterCount() const;

    // Ends every pending wait as canceled and resumes its task now, while the state those tasks touch
    // still stands; from here on a new wait ends at once. The application's shutdown calls it before
    // scenes and services go (the destructor does it again for whatever is left).
    void EndPendingWaits();

private:
    struct Hook {
        HookId Id;
        int Order;
        std::shared_ptr<std::function<void()>> Run;
        bool Removed = false;
    };
    // The vectors are reused frame after frame so a steady state allocates nothing.
    struct StageQueue {
        std::vector<LoopWaiter*> Waiters;
        std::vector<LoopWaiter*> Current;
        std::vector<LoopWaiter*> Keep;
        std::vector<std::function<void()>> Posted;
        std::vector<std::function<void()>> PostedCurrent;
        std::vector<Hook> Hooks;
        // Hooks were added or removed since the last sort.
        bool HooksUntidy = false;
    };
    static constexpr size_t StageCount = static_cast<size_t>(LoopStage::Shutdown) + 1;

    StageQueue& Queue(LoopStage stage) { return _queues[static_cast<size_t>(stage)]; }
    void AdvanceTime();
    void PollIo();
    void RunStage(LoopStage stage);
    void RunHooks(LoopStage stage);
    void TidyHooks(StageQueue& queue);
    void Continue(StageQueue& queue);
    void Shutdown();

    struct IoWork;

    std::shared_ptr<IMonotonicClock> _clock;
    std::unique_ptr<boost::asio::io_context> _io;
    // Keeps the io_context's run from returning while no I/O is pending.
    std::unique_ptr<IoWork> _work;
    TimeState _time;
    double _startSeconds = 0.0;
    double _lastSeconds = 0.0;
    double _fixedAccumulator = 0.0;
    LoopStage _stage = LoopStage::Idle;
    std::array<StageQueue, StageCount> _queues;
    HookId _nextHookId = 1;
    int _hookIterationDepth = 0;
    bool _quitRequested = false;
    double _targetFrameRate = 60.0;
    std::chrono::microseconds _ioWait{0};
    PlayerLoop* _previous = nullptr;
};

}  // namespace VMR::Platform
