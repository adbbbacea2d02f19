#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/loop/PlayerLoop.h"
#include "platform/task/Awaiters.h"
#include "platform/task/Task.h"

namespace VMR::Platform {

namespace Detail {
template <class R>
struct FileJobState {
    std::atomic<bool> Done{false};
    std::optional<R> Value;
    std::exception_ptr Error;
};
template <>
struct FileJobState<void> {
    std::atomic<bool> Done{false};
    std::exception_ptr Error;
};
}  // namespace Detail

// A read given to the worker at once and taken later: work whose file is known long before its first
// reader starts then. The result is handed over whole to the one who takes it; a handle dropped before the
// job ends drops the result with it (the job keeps its own share of the state, never the handle's owner).
template <class R>
class FileJob {
public:
    FileJob() = default;
    bool IsValid() const { return _state != nullptr; }
    bool IsDone() const { return _state && _state->Done.load(std::memory_order_acquire); }
    // On the loop: waits a frame at a time only while the job still runs, then rethrows what it threw. The
    // handle is empty afterwards; a cancelled take drops the result.
    Task<R> TakeAsync(CancellationToken token = {});
    // Off the loop (before it runs): blocks until the job has ended.
    R Take();

private:
    friend class FileWorker;
    explicit FileJob(std::shared_ptr<Detail::FileJobState<R>> state) : _state(std::move(state)) {}
    std::shared_ptr<Detail::FileJobState<R>> _state;
};

// File work off the frame loop: jobs start in the order they were given, and a job given with RunAsync runs
// alone, so two writes of one path land in that order. A job given with ReadAsync only reads: it runs beside
// the other reads given around it (on a few platform threads), never beside nor ahead of a RunAsync job
// given before it, so it still sees every write given earlier. A job touches nothing but what it captured
// (paths, bytes); its task resumes in a later update phase, so client code stays on the loop's thread.
// Without a loop (start-up records, tools) the work runs inline.
class FileWorker {
public:
    template <class R>
    static Task<R> RunAsync(std::function<R()> work, CancellationToken token = {});
    template <class R>
    static Task<R> ReadAsync(std::function<R()> work, CancellationToken token = {});
    // A read started now on a worker thread, loop or not, for a taker that comes later.
    template <class R>
    static FileJob<R> Start(std::function<R()> work);

    // Jobs given and not finished yet.
    static size_t Pending();
    // Waits at most `timeout` until no job is left; false when some still are.
    static bool WaitForIdle(std::chrono::microseconds timeout);
    // Called on the worker's thread as each job ends, under the worker's lock, so once a replacement or an
    // empty one is set no call of the old one is still running: it may only hand a wake-up to a queue that
    // takes one from any thread (a loop waiting on I/O between frames). One at a time.
    static void SetJobEndedWake(std::function<void()> wake);

private:
    template <class R>
    static Task<R> GiveAsync(std::function<R()> work, bool alone, CancellationToken token);
    static void Enqueue(std::function<void()> job, bool alone);
};

namespace Detail {

// Callables of a co_await expression are named first: temporaries there are not safe with this compiler.
template <class R>
Task<R> RunFileJobInline(std::function<R()> work) {
    if constexpr (std::is_void_v<R>) {
        work();
        co_return;
    } else {
        R value = work();
        co_return value;
    }
}

template <class R>
Task<R> AwaitFileJob(std::shared_ptr<FileJobState<R>> state, CancellationToken token, bool mayBeDone = false) {
    std::function<bool()> done = [state] { return state->Done.load(std::memory_order_acquire); };
    // A cancelled wait leaves the job to finish on its own: a write is never cut in half.
    if (mayBeDone && done())
        token.ThrowIfCancellationRequested();
    else
        co_await WaitUntil(std::move(done), token);
    if (state->Error) std::rethrow_exception(state->Error);
    if constexpr (!std::is_void_v<R>) co_return std::move(*state->Value);
}

template <class R>
Task<R> CanceledFileJob() {
    throw OperationCanceledException();
    if constexpr (std::is_void_v<R>)
        co_return;
    else
        co_return R{};
}

}  // namespace Detail

template <class R>
Task<R> FileWorker::RunAsync(std::function<R()> work, CancellationToken token) {
    return GiveAsync<R>(std::move(work), true, std::move(token));
}

template <class R>
Task<R> FileWorker::ReadAsync(std::function<R()> work, CancellationToken token) {
    return GiveAsync<R>(std::move(work), false, std::move(token));
}

template <class R>
FileJob<R> FileWorker::Start(std::function<R()> work) {
    static_assert(!std::is_void_v<R>, "a started job is taken for its result");
    auto state = std::make_shared<Detail::FileJobState<R>>();
    Enqueue([state, work = std::move(work)]() mutable {
        try {
            state->Value.emplace(work());
        } catch (...) {
            state->Error = std::current_exception();
        }
        state->Done.store(true, std::memory_order_release);
        state->Done.notify_all();
    }, false);
    return FileJob<R>(std::move(state));
}

template <class R>
Task<R> FileJob<R>::TakeAsync(CancellationToken token) {
    if (!_state) throw std::logic_error("a file job is taken once");
    return Detail::AwaitFileJob<R>(std::move(_state), std::move(token), true);
}

template <class R>
R FileJob<R>::Take() {
    if (!_state) throw std::logic_error("a file job is taken once");
    const auto state = std::move(_state);
    state->Done.wait(false, std::memory_order_acquire);
    if (state->Error) std::rethrow_exception(state->Error);
    return std::move(*state->Value);
}

template <class R>
Task<R> FileWorker::GiveAsync(std::function<R()> work, bool alone, CancellationToken token) {
    if (token.IsCancellationRequested()) return Detail::CanceledFileJob<R>();
    if (!PlayerLoop::TryCurrent()) return Detail::RunFileJobInline<R>(std::move(work));
    auto state = std::make_shared<Detail::FileJobState<R>>();
    Enqueue([state, work = std::move(work)]() mutable {
        try {
            if constexpr (std::is_void_v<R>)
                work();
            else
                state->Value.emplace(work());
        } catch (...) {
            state->Error = std::current_exception();
        }
        state->Done.store(true, std::memory_order_release);
    }, alone);
    return Detail::AwaitFileJob<R>(std::move(state), std::move(token));
}

}  // namespace VMR::Platform
