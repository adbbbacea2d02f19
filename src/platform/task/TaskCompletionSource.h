#pragma once

#include <exception>
#include <type_traits>
#include <utility>

#include "platform/task/Task.h"

namespace VMR::Platform {

namespace Detail {
template <class T>
class SourceTaskState final : public TaskState<T> {
public:
    using TaskState<T>::Complete;
    int SourceRefs = 0;

private:
    void DestroySelf() noexcept override { delete this; }
};
}  // namespace Detail

// Finishes a task from a callback. Awaiters resume inline, or in the update phase when the callback comes
// from an I/O completion. A source dropped (all copies) without an outcome cancels its task, so nobody
// waits forever on an abandoned callback.
template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _state(new Detail::SourceTaskState<T>()) { Acquire(); }
    TaskCompletionSource(const TaskCompletionSource& other) : _state(other._state) { Acquire(); }
    TaskCompletionSource& operator=(TaskCompletionSource other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }
    ~TaskCompletionSource() {
        if (!_state) return;
        if (--_state->SourceRefs == 0 && !_state->IsCompleted()) TrySetCanceled();
        _state->Release();
    }

    Task<T> GetTask() const { return Task<T>(_state); }
    bool IsCompleted() const { return _state->IsCompleted(); }

    template <class U = T>
        requires(!std::is_void_v<U>)
    bool TrySetResult(U value) {
        if (_state->IsCompleted()) return false;
        _state->Value.emplace(std::move(value));
        _state->Complete(TaskStatus::Succeeded, nullptr);
        return true;
    }
    template <class U = T>
        requires(std::is_void_v<U>)
    bool TrySetResult() {
        if (_state->IsCompleted()) return false;
        _state->Complete(TaskStatus::Succeeded, nullptr);
        return true;
    }
    bool TrySetException(std::exception_ptr error) {
        if (_state->IsCompleted()) return false;
        _state->Complete(TaskStatus::Faulted, std::move(error));
        return true;
    }
    bool TrySetCanceled() {
        if (_state->IsCompleted()) return false;
        _state->Complete(TaskStatus::Canceled, std::make_exception_ptr(OperationCanceledException()));
        return true;
    }

private:
    void Acquire() {
        ++_state->SourceRefs;
        _state->AddRef();
    }
    Detail::SourceTaskState<T>* _state;
};

}  // namespace VMR::Platform
