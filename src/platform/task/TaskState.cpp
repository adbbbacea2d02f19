/*
 * Routes the failures of tasks nobody observed to one replaceable handler or, without one, to the
 * error log, and decides how a task's waiters resume: through the current player loop if there is
 * one, directly otherwise.
 */
#include "platform/task/TaskState.h"

#include <string>

#include "platform/core/PlatformLog.h"
#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

namespace {
UnobservedTaskFailures::Handler& CurrentHandler() {
    // Function-local, so the handler exists even when a task fails during another file's static
    // initialisation.
    static UnobservedTaskFailures::Handler handler;
    return handler;
}
}  // namespace

void UnobservedTaskFailures::SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void UnobservedTaskFailures::Report(std::exception_ptr error) noexcept {
    try {
        if (auto& handler = CurrentHandler()) {
            handler(error);
        } else {
            PlatformLog::Error("Unobserved task failure: " + Describe(error));
        }
    } catch (...) {
        // A reporting failure must not escape a destructor.
    }
}

std::string UnobservedTaskFailures::Describe(std::exception_ptr error) {
    // Checked first because rethrowing a null exception pointer is undefined.
    if (!error) return "(none)";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
}

void Detail::ResumeOnLoop(std::coroutine_handle<> handle) {
    if (auto* loop = PlayerLoop::TryCurrent()) {
        loop->Resume(handle);
    } else {
        handle.resume();
    }
}

}  // namespace VMR::Platform
