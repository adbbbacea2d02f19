/*
 * Ties a followed task to both a source task and a component: it takes over the source's success
 * or exception, and ends as canceled once the component is destroyed. The engine has to stand on
 * the test loop before objects are created, and the followed task's end is read after stepping
 * that loop.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/Engine.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "utils/TaskUtils.h"

using namespace VMR::Platform;
using VMR::Core::Utils::TaskUtils;

namespace {
class SpriteLoader final : public MonoBehaviour {};
}  // namespace

TEST(TaskUtils, StopWithFollowsTheTaskWhileTheComponentLives) {
    TestLoop loop;
    Engine engine{loop.Loop()};
    auto& loader = GameObject::Create("loader").AddComponent<SpriteLoader>();

    TaskCompletionSource<> download;
    auto followed = TaskUtils::StopWith(download.GetTask(), loader);
    loop.StepFrames(2);
    EXPECT_TRUE(followed.IsPending());
    download.TrySetResult();
    loop.Step();
    EXPECT_TRUE(followed.IsSucceeded());

    TaskCompletionSource<> failing;
    auto failed = TaskUtils::StopWith(failing.GetTask(), loader);
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("download failed")));
    loop.Step();
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), std::runtime_error);
}

TEST(TaskUtils, StopWithEndsAsCanceledWhenTheComponentIsDestroyedButLeavesTheTaskRunning) {
    TestLoop loop;
    Engine engine{loop.Loop()};
    auto& object = GameObject::Create("loader");
    auto& loader = object.AddComponent<SpriteLoader>();

    TaskCompletionSource<> download;
    auto original = download.GetTask();
    auto followed = TaskUtils::StopWith(original, loader);
    loop.Step();
    // Destroying the object takes its component along. The source task is not canceled with it, so
    // it can still be completed below.
    Destroy(object);
    loop.StepFrames(2);
    EXPECT_TRUE(followed.IsCanceled());
    EXPECT_TRUE(original.IsPending());
    download.TrySetResult();
    EXPECT_TRUE(original.IsSucceeded());
}
