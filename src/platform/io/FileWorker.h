#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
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

    // Jobs given and not finished yet.
    static size_t Pending();
    // Waits at most `timeout` until no job is left; false when some still are.
    static bool WaitForIdle(std::chrono::microseconds timeout);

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
Task<R> AwaitFileJob(std::shared_ptr<FileJobState<R>> state, CancellationToken token) {
    std::function<bool()> done = [state] { return state->Done.load(std::memory_order_acquire); };
    // A cancelled wait leaves the job to finish on its own: a write is never cut in half.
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
