/*
 * Suspends a coroutine until all or any of a set of tasks complete, or until a token cancels the
 * wait. The completion callbacks and the token callback share one reference-counted block;
 * whichever finishes it first resumes the waiter, and later ones see the finished flag and do
 * nothing. Failures are raised separately, by walking the task states in order after the wait.
 */
#include "platform/task/WhenAll.h"

namespace VMR::Platform::Detail {

JoinAwaiter::JoinAwaiter(std::vector<TaskStateBase*> states, Mode mode, CancellationToken token)
    : _states(std::move(states)), _mode(mode), _token(std::move(token)) {}

bool JoinAwaiter::await_ready() {
    if (_token.IsCancellationRequested()) {
        _shared->Canceled = true;
        return true;
    }
    size_t completed = 0;
    for (size_t i = 0; i < _states.size(); ++i) {
        if (_states[i]->IsCompleted()) {
            if (_mode == Mode::Any) {
                _shared->Winner = i;
                return true;
            }
            ++completed;
        }
    }
    return completed == _states.size();
}

void JoinAwaiter::Shared::Finish() {
    if (Finished) return;
    // Set before resuming, since the resumed coroutine may complete other tasks whose callbacks
    // look at this flag.
    Finished = true;
    Registration.Dispose();
    ResumeOnLoop(std::exchange(Waiter, nullptr));
}

void JoinAwaiter::await_suspend(std::coroutine_handle<> handle) {
    // A callback may run inline and resume the coroutine, which can destroy this awaiter, so the
    // block is held locally and no member is touched once it is finished.
    auto shared = _shared;
    shared->Waiter = handle;
    shared->Remaining = _states.size();
    for (size_t i = 0; i < _states.size(); ++i) {
        _states[i]->OnCompleted([shared, i, mode = _mode] {
            if (shared->Finished) return;
            if (mode == Mode::Any) {
                shared->Winner = i;
                shared->Finish();
            } else if (--shared->Remaining == 0) {
                shared->Finish();
            }
        });
        if (shared->Finished) return;
    }
    if (_token.CanBeCanceled()) {
        std::weak_ptr<Shared> weak = shared;
        shared->Registration = _token.Register([weak] {
            auto finish = [weak] {
                if (auto live = weak.lock(); live && !live->Finished) {
                    live->Canceled = true;
                    live->Finish();
                }
            };
            if (auto* loop = PlayerLoop::TryCurrent()) {
                loop->Post(LoopStage::Update, finish);
            } else {
                finish();
            }
        });
    }
}

size_t JoinAwaiter::await_resume() {
    if (_shared->Canceled) throw OperationCanceledException();
    return _shared->Winner;
}

void PropagateJoinOutcome(const std::vector<TaskStateBase*>& states) {
    bool canceled = false;
    // All are marked before the first rethrow, so a second failure is not reported as unobserved.
    for (auto* state : states) state->Observed = true;
    for (auto* state : states) {
        if (state->Status == TaskStatus::Faulted) std::rethrow_exception(state->Error);
        if (state->Status == TaskStatus::Canceled) canceled = true;
    }
    if (canceled) throw OperationCanceledException();
}

}  // namespace VMR::Platform::Detail
