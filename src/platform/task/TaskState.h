#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/task/CancellationToken.h"
#include "platform/task/Lifetime.h"

namespace VMR::Platform {

enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

// One replaceable handler receives every task failure that nobody observed (awaited, or read through
// Exception()), exactly once, when the last reference to the task goes away. Canceled tasks are never
// reported.
class UnobservedTaskFailures {
public:
    using Handler = std::function<void(std::exception_ptr)>;
    static void SetHandler(Handler handler);
    static void Report(std::exception_ptr error) noexcept;
    // Text of an exception for a log line.
    static std::string Describe(std::exception_ptr error);
};

namespace Detail {

// Resumes a continuation: inline, unless we are inside an I/O completion, where it is queued for the
// update phase so I/O never runs client code between frames.
void ResumeOnLoop(std::coroutine_handle<> handle);

// Shared outcome of a task, reference-counted by the running coroutine and every Task value.
class TaskStateBase {
public:
    TaskStatus Status = TaskStatus::Pending;
    std::exception_ptr Error;
    bool Observed = false;

    bool IsCompleted() const { return Status != TaskStatus::Pending; }
    void AddRef() noexcept { ++_refs; }
    void Release() noexcept {
        if (--_refs == 0) Finalize();
    }
    void AddContinuation(std::coroutine_handle<> handle) {
        if (!_continuation) {
            _continuation = handle;
        } else {
            _moreContinuations.push_back(handle);
        }
    }
    // Runs inline when the task completes (combinators' bookkeeping).
    void OnCompleted(std::function<void()> callback) {
        if (IsCompleted()) {
            callback();
        } else {
            _callbacks.push_back(std::move(callback));
        }
    }
    // Marks the failure observed and rethrows it, or throws OperationCanceledException.
    void RethrowIfNotSucceeded() {
        Observed = true;
        if (Status == TaskStatus::Faulted) std::rethrow_exception(Error);
        if (Status == TaskStatus::Canceled) throw OperationCanceledException();
    }

protected:
    TaskStateBase() = default;
    ~TaskStateBase() = default;
    virtual void DestroySelf() noexcept = 0;

    void Complete(TaskStatus status, std::exception_ptr error) {
        Status = status;
        Error = std::move(error);
        AddRef();
        auto callbacks = std::move(_callbacks);
        for (auto& callback : callbacks) callback();
        if (auto first = std::exchange(_continuation, nullptr)) ResumeOnLoop(first);
        auto more = std::move(_moreContinuations);
        for (auto handle : more) ResumeOnLoop(handle);
        Release();
    }

    static TaskStatus Classify(std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const OperationCanceledException&) {
            return TaskStatus::Canceled;
        } catch (const OwnerGoneException&) {
            return TaskStatus::Canceled;
        } catch (...) {
            return TaskStatus::Faulted;
        }
    }

private:
    void Finalize() noexcept {
        if (Status == TaskStatus::Faulted && !Observed) UnobservedTaskFailures::Report(Error);
        DestroySelf();
    }

    int _refs = 0;
    std::coroutine_handle<> _continuation;
    std::vector<std::coroutine_handle<>> _moreContinuations;
    std::vector<std::function<void()>> _callbacks;
};

template <class T>
class TaskState : public TaskStateBase {
public:
    std::optional<T> Value;

protected:
    ~TaskState() = default;
};

template <>
class TaskState<void> : public TaskStateBase {
protected:
    ~TaskState() = default;
};

}  // namespace Detail
}  // namespace VMR::Platform
