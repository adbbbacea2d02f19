#pragma once

#include <coroutine>
#include <memory>
#include <vector>

#include "platform/loop/PlayerLoop.h"
#include "platform/task/Task.h"

namespace VMR::Platform {

namespace Detail {

// Waits for all or any of several tasks without observing their outcomes. A token cancellation is
// noticed in the next update phase, never inside Cancel().
class JoinAwaiter {
public:
    enum class Mode { All, Any };

    JoinAwaiter(std::vector<TaskStateBase*> states, Mode mode, CancellationToken token);
    bool await_ready();
    void await_suspend(std::coroutine_handle<> handle);
    // Index of the first task to complete (Any), or 0 (All); throws when the token canceled the wait.
    size_t await_resume();

private:
    struct Shared {
        size_t Remaining = 0;
        size_t Winner = 0;
        bool Finished = false;
        bool Canceled = false;
        std::coroutine_handle<> Waiter;
        CancellationRegistration Registration;
        void Finish();
    };

    std::vector<TaskStateBase*> _states;
    Mode _mode;
    CancellationToken _token;
    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

// Rethrows the first failure among the tasks, else throws OperationCanceledException if any was canceled.
void PropagateJoinOutcome(const std::vector<TaskStateBase*>& states);

template <class T>
std::vector<TaskStateBase*> StatesOf(const std::vector<Task<T>>& tasks) {
    std::vector<TaskStateBase*> states;
    states.reserve(tasks.size());
    for (const auto& task : tasks) {
        if (task.State()) states.push_back(task.State());
    }
    return states;
}

}  // namespace Detail

// Completes when every task has completed: faulted if any faulted (the first failure), else canceled if
// any was canceled.
inline Task<> WhenAll(std::vector<Task<>> tasks, CancellationToken token = {}) {
    auto states = Detail::StatesOf(tasks);
    co_await Detail::JoinAwaiter(states, Detail::JoinAwaiter::Mode::All, token);
    Detail::PropagateJoinOutcome(states);
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks, CancellationToken token = {}) {
    auto states = Detail::StatesOf(tasks);
    co_await Detail::JoinAwaiter(states, Detail::JoinAwaiter::Mode::All, token);
    Detail::PropagateJoinOutcome(states);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) results.push_back(task.Result());
    co_return results;
}

template <class... Ts>
Task<> WhenAll(Task<Ts>... tasks) {
    std::vector<Detail::TaskStateBase*> states;
    (..., (tasks.State() ? states.push_back(tasks.State()) : void()));
    co_await Detail::JoinAwaiter(states, Detail::JoinAwaiter::Mode::All, {});
    Detail::PropagateJoinOutcome(states);
}

// Completes with the index of the first task to complete; rethrows that task's failure or cancellation.
// The other tasks keep running.
template <class T>
Task<size_t> WhenAny(std::vector<Task<T>> tasks, CancellationToken token = {}) {
    std::vector<Detail::TaskStateBase*> states;
    for (const auto& task : tasks) states.push_back(task.State());
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsCompleted()) {
            if (states[i]) states[i]->RethrowIfNotSucceeded();
            co_return i;
        }
    }
    const size_t winner = co_await Detail::JoinAwaiter(states, Detail::JoinAwaiter::Mode::Any, token);
    states[winner]->RethrowIfNotSucceeded();
    co_return winner;
}

template <class... Ts>
Task<size_t> WhenAny(Task<Ts>... tasks) {
    std::vector<Detail::TaskStateBase*> states{tasks.State()...};
    for (size_t i = 0; i < states.size(); ++i) {
        if (!states[i] || states[i]->IsCompleted()) {
            if (states[i]) states[i]->RethrowIfNotSucceeded();
            co_return i;
        }
    }
    const size_t winner = co_await Detail::JoinAwaiter(states, Detail::JoinAwaiter::Mode::Any, {});
    states[winner]->RethrowIfNotSucceeded();
    co_return winner;
}

}  // namespace VMR::Platform
