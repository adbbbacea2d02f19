#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/loop/PlayerLoop.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {

namespace Detail {

// A wait tested once per pass of its stage. A token already canceled when the wait starts ends it at
// once; a later cancellation is noticed at the next test, never inside Cancel().
class LoopAwaiter : public LoopWaiter {
public:
    LoopAwaiter(LoopStage stage, CancellationToken token) : _stage(stage), _token(std::move(token)) {}
    LoopAwaiter(const LoopAwaiter&) = delete;
    LoopAwaiter& operator=(const LoopAwaiter&) = delete;
    LoopAwaiter(LoopAwaiter&& other) noexcept : _stage(other._stage), _token(std::move(other._token)), _owner(other._owner) {}

    bool await_ready() {
        if (_token.IsCancellationRequested()) {
            _canceled = true;
            return true;
        }
        return ReadyAtCall();
    }
    void await_suspend(std::coroutine_handle<> handle) {
        Continuation = handle;
        PlayerLoop::Current().Register(_stage, this);
    }
    void await_resume() {
        if (_error) std::rethrow_exception(_error);
        if (_canceled) throw OperationCanceledException();
    }

    // The promise's lifetime outlives the suspension it is watched for.
    void WatchOwner(const Lifetime& owner) { _owner = &owner; }

    bool Poll() final {
        // The resumption then ends the coroutine; Test() may read the owner and is not called.
        if (_owner && _owner->HasGone()) return true;
        if (_token.IsCancellationRequested()) {
            _canceled = true;
            return true;
        }
        try {
            return Test();
        } catch (...) {
            _error = std::current_exception();
            return true;
        }
    }
    void Abort() final { _canceled = true; }

protected:
    virtual bool ReadyAtCall() { return false; }
    virtual bool Test() = 0;

private:
    LoopStage _stage;
    CancellationToken _token;
    const Lifetime* _owner = nullptr;
    bool _canceled = false;
    std::exception_ptr _error;
};

}  // namespace Detail

// Resumes at the next pass of the given stage (the update phase by default).
class YieldAwaiter final : public Detail::LoopAwaiter {
public:
    YieldAwaiter(LoopStage stage, CancellationToken token) : LoopAwaiter(stage, std::move(token)) {}

private:
    bool Test() override { return true; }
};

// Resumes in the update phase of a later frame than the one of the call.
class NextFrameAwaiter final : public Detail::LoopAwaiter {
public:
    explicit NextFrameAwaiter(CancellationToken token);

private:
    bool Test() override;
    int64_t _frame;
};

class DelayFrameAwaiter final : public Detail::LoopAwaiter {
public:
    DelayFrameAwaiter(int frames, CancellationToken token);

private:
    bool ReadyAtCall() override { return _frames <= 0; }
    bool Test() override;
    int _frames;
    int64_t _start;
};

// Counts from the time of the call, on scaled time unless told to ignore the time scale.
class DelayAwaiter final : public Detail::LoopAwaiter {
public:
    DelayAwaiter(double seconds, bool ignoreTimeScale, CancellationToken token);

private:
    bool Test() override;
    double Now() const;
    double _seconds;
    bool _ignoreTimeScale;
    double _start;
};

class WaitUntilAwaiter final : public Detail::LoopAwaiter {
public:
    WaitUntilAwaiter(std::function<bool()> predicate, bool expected, LoopStage stage, CancellationToken token)
        : LoopAwaiter(stage, std::move(token)), _predicate(std::move(predicate)), _expected(expected) {}

private:
    bool Test() override { return _predicate() == _expected; }
    std::function<bool()> _predicate;
    bool _expected;
};

inline YieldAwaiter Yield(CancellationToken token = {}) { return YieldAwaiter(LoopStage::Update, std::move(token)); }
inline YieldAwaiter Yield(LoopStage stage, CancellationToken token = {}) {
    return YieldAwaiter(stage, std::move(token));
}
inline NextFrameAwaiter NextFrame(CancellationToken token = {}) { return NextFrameAwaiter(std::move(token)); }
inline DelayFrameAwaiter DelayFrame(int frames, CancellationToken token = {}) {
    return DelayFrameAwaiter(frames, std::move(token));
}
inline DelayAwaiter Delay(double seconds, bool ignoreTimeScale = false, CancellationToken token = {}) {
    return DelayAwaiter(seconds, ignoreTimeScale, std::move(token));
}
inline DelayAwaiter Delay(double seconds, CancellationToken token) {
    return DelayAwaiter(seconds, false, std::move(token));
}
// First tested in the next update phase, not at the call.
inline WaitUntilAwaiter WaitUntil(std::function<bool()> predicate, CancellationToken token = {},
                                  LoopStage stage = LoopStage::Update) {
    return WaitUntilAwaiter(std::move(predicate), true, stage, std::move(token));
}
inline WaitUntilAwaiter WaitWhile(std::function<bool()> predicate, CancellationToken token = {},
                                  LoopStage stage = LoopStage::Update) {
    return WaitUntilAwaiter(std::move(predicate), false, stage, std::move(token));
}
inline YieldAwaiter WaitForFixedUpdate(CancellationToken token = {}) {
    return YieldAwaiter(LoopStage::FixedUpdate, std::move(token));
}
inline YieldAwaiter WaitForEndOfFrame(CancellationToken token = {}) {
    return YieldAwaiter(LoopStage::EndOfFrame, std::move(token));
}

// Any awaitable as a Task, for the combinators.
template <class Awaitable>
Task<> AsTask(Awaitable awaitable) {
    co_await std::move(awaitable);
}

}  // namespace VMR::Platform
