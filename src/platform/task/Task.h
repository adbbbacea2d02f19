#pragma once

#include <coroutine>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/task/Lifetime.h"
#include "platform/task/TaskState.h"

namespace VMR::Platform {

template <class T = void>
class Task;

namespace Detail {

template <class T>
class TaskPromiseBase : public TaskState<T> {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        TaskPromiseBase* Promise;
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept {
            Promise->Finish();
            // Drops the running coroutine's reference; the frame goes when no Task value holds it.
            Promise->Release();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {this}; }

    void unhandled_exception() noexcept { _error = std::current_exception(); }

    // Every co_await of a bound coroutine checks, as it resumes, that the owner still lives.
    template <class Awaitable>
    auto await_transform(Awaitable&& awaitable) {
        using Inner = decltype(AwaiterOf(std::forward<Awaitable>(awaitable)));
        return OwnedAwaiter<Inner>{AwaiterOf(std::forward<Awaitable>(awaitable)), this};
    }
    std::suspend_never await_transform(BindOwnerAwaitable bind) {
        _owner = std::move(bind.Owner);
        if (_owner.HasGone()) throw OwnerGoneException();
        return {};
    }

protected:
    TaskPromiseBase() { this->AddRef(); }
    // A member coroutine is bound to its object (the implicit first argument), a free one to a
    // Lifetime passed first; anything else leaves it unbound.
    template <class First>
    explicit TaskPromiseBase(const First& first) : _owner(LifetimeOf(first)) {
        this->AddRef();
    }
    ~TaskPromiseBase() = default;

private:
    template <class A>
    static decltype(auto) AwaiterOf(A&& awaitable) {
        if constexpr (requires { std::forward<A>(awaitable).operator co_await(); }) {
            return std::forward<A>(awaitable).operator co_await();
        } else if constexpr (requires { operator co_await(std::forward<A>(awaitable)); }) {
            return operator co_await(std::forward<A>(awaitable));
        } else {
            return std::forward<A>(awaitable);
        }
    }

    // Inner is an awaiter by value, or a reference to one the coroutine holds.
    template <class Inner>
    struct OwnedAwaiter {
        Inner Awaiter;
        TaskPromiseBase* Promise;

        bool await_ready() { return Awaiter.await_ready(); }
        template <class Handle>
        decltype(auto) await_suspend(Handle handle) {
            // A wait the loop tests (a predicate, often reading the owner) stops testing once the owner goes.
            if constexpr (requires { Awaiter.WatchOwner(Promise->_owner); }) Awaiter.WatchOwner(Promise->_owner);
            return Awaiter.await_suspend(handle);
        }
        decltype(auto) await_resume() {
            if (Promise->_owner.HasGone()) [[unlikely]] {
                // What was awaited is still taken, so that its failure counts as observed.
                try {
                    (void)Awaiter.await_resume();
                } catch (...) {
                }
                throw OwnerGoneException();
            }
            return Awaiter.await_resume();
        }
    };

    void Finish() noexcept {
        try {
            if (_error) {
                this->Complete(TaskStateBase::Classify(_error), _error);
            } else {
                this->Complete(TaskStatus::Succeeded, nullptr);
            }
        } catch (...) {
            // Continuations run inside their own coroutines and capture their own failures.
        }
    }

    std::exception_ptr _error;
    Lifetime _owner;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    TaskPromise() = default;
    template <class First, class... Rest>
    explicit TaskPromise(const First& first, const Rest&...) : TaskPromiseBase<T>(first) {}
    Task<T> get_return_object();
    template <class U>
    void return_value(U&& value) {
        this->Value.emplace(std::forward<U>(value));
    }

private:
    void DestroySelf() noexcept override { std::coroutine_handle<TaskPromise>::from_promise(*this).destroy(); }
};

template <>
class TaskPromise<void> final : public TaskPromiseBase<void> {
public:
    TaskPromise() = default;
    template <class First, class... Rest>
    explicit TaskPromise(const First& first, const Rest&...) : TaskPromiseBase<void>(first) {}
    Task<void> get_return_object();
    void return_void() noexcept {}

private:
    void DestroySelf() noexcept override { std::coroutine_handle<TaskPromise>::from_promise(*this).destroy(); }
};

// A task finished before it is handed out (FromResult, FromException, FromCanceled).
template <class T>
class CompletedTaskState final : public TaskState<T> {
public:
    using TaskState<T>::Complete;

private:
    void DestroySelf() noexcept override { delete this; }
};

}  // namespace Detail

// An eager coroutine task: it runs synchronously until its first real suspension. Dropping the value
// never stops or frees a running coroutine. A default task counts as completed.
// A coroutine lambda's captures live in the closure object, not in the coroutine frame: keep the closure
// alive while the task runs, or pass what it needs as parameters (parameters are copied into the frame).
// GCC 12 may destroy a temporary twice when a conditional expression, or a lambda whose captures need
// destruction, sits inside a co_await expression: bind such values to named locals first.
template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = Detail::TaskPromise<T>;
    using ValueType = T;

    Task() = default;
    explicit Task(Detail::TaskState<T>* state) : _state(state) {
        if (_state) _state->AddRef();
    }
    Task(const Task& other) : _state(other._state) {
        if (_state) _state->AddRef();
    }
    Task(Task&& other) noexcept : _state(std::exchange(other._state, nullptr)) {}
    Task& operator=(Task other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~Task() {
        if (_state) _state->Release();
    }

    static Task FromException(std::exception_ptr error) {
        auto* state = new Detail::CompletedTaskState<T>();
        Task task(state);
        state->Complete(TaskStatus::Faulted, std::move(error));
        return task;
    }
    static Task FromCanceled() {
        auto* state = new Detail::CompletedTaskState<T>();
        Task task(state);
        state->Complete(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()));
        return task;
    }
    template <class U = T>
        requires(!std::is_void_v<U>)
    static Task FromResult(U value) {
        auto* state = new Detail::CompletedTaskState<T>();
        Task task(state);
        state->Value.emplace(std::move(value));
        state->Complete(TaskStatus::Succeeded, nullptr);
        return task;
    }

    TaskStatus Status() const { return _state ? _state->Status : TaskStatus::Succeeded; }
    bool IsCompleted() const { return Status() != TaskStatus::Pending; }
    bool IsPending() const { return Status() == TaskStatus::Pending; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }

    // Reading the failure counts as observing it.
    std::exception_ptr Exception() const {
        if (!_state) return nullptr;
        _state->Observed = true;
        return _state->Status == TaskStatus::Faulted ? _state->Error : nullptr;
    }

    // The value of a succeeded task; rethrows a failure, throws OperationCanceledException for a canceled
    // one, and std::logic_error while pending.
    T Result() const {
        if constexpr (std::is_void_v<T>) {
            if (!_state) return;
            if (_state->Status == TaskStatus::Pending) throw std::logic_error("task is still pending");
            _state->RethrowIfNotSucceeded();
        } else {
            if (!_state) return T{};
            if (_state->Status == TaskStatus::Pending) throw std::logic_error("task is still pending");
            _state->RethrowIfNotSucceeded();
            return *_state->Value;
        }
    }

    // Lets the task run on its own; a failure nobody observes still reaches the unobserved handler once.
    void Forget() {
        if (_state) std::exchange(_state, nullptr)->Release();
    }

    Detail::TaskStateBase* State() const { return _state; }

    template <bool MoveOut>
    struct Awaiter {
        Task Held;
        bool await_ready() const noexcept { return Held.IsCompleted(); }
        void await_suspend(std::coroutine_handle<> handle) { Held._state->AddContinuation(handle); }
        T await_resume() {
            if (!Held._state) {
                if constexpr (std::is_void_v<T>) {
                    return;
                } else {
                    return T{};
                }
            } else {
                Held._state->RethrowIfNotSucceeded();
                if constexpr (!std::is_void_v<T>) {
                    if constexpr (MoveOut) {
                        return std::move(*Held._state->Value);
                    } else {
                        return *Held._state->Value;
                    }
                }
            }
        }
    };

    // Awaiting a temporary moves its value out; awaiting a held task copies it.
    Awaiter<true> operator co_await() && { return Awaiter<true>{std::move(*this)}; }
    Awaiter<false> operator co_await() const& { return Awaiter<false>{*this}; }

private:
    Detail::TaskState<T>* _state = nullptr;
};

namespace Detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(this);
}
inline Task<void> TaskPromise<void>::get_return_object() { return Task<void>(this); }
}  // namespace Detail

}  // namespace VMR::Platform
