/*
 * Checks that a task counts as pending only while it still runs: empty, faulted and canceled tasks
 * all answer false.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "utils/extensions/TaskExtensions.h"

using namespace VMR::Platform;
using VMR::Core::Utils::Extensions::TaskExtensions;

namespace {
Task<int> ValueAfterAFrame() {
    co_await NextFrame();
    co_return 5;
}
}  // namespace

TEST(TaskExtensions, IsPendingOnlyWhileTheTaskRuns) {
    TestLoop loop;
    EXPECT_FALSE(TaskExtensions::IsPending(Task<>()));
    EXPECT_FALSE(TaskExtensions::IsPending(Task<int>()));
    EXPECT_FALSE(TaskExtensions::IsPending(Task<>::FromException(std::make_exception_ptr(std::runtime_error("x")))));
    EXPECT_FALSE(TaskExtensions::IsPending(Task<>::FromCanceled()));

    // The coroutine runs up to its wait for the next frame and suspends there, so one step of the
    // loop completes it.
    auto running = ValueAfterAFrame();
    EXPECT_TRUE(TaskExtensions::IsPending(running));
    loop.Step();
    EXPECT_FALSE(TaskExtensions::IsPending(running));
    EXPECT_EQ(running.Result(), 5);
}
