/*
 * Checks asynchronous fades and shakes, plus small animator and video queries, by stepping a test
 * loop through simulated time. A call returns a task at once, and the following steps advance it,
 * so a test can look at the state before, during and after the effect. Several cases cancel
 * through a token and check what state is left behind: a hidden group stays active but not
 * interactable, while a shaken object returns to its starting position.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/render/Animator.h"
#include "platform/task/Tasks.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/video/VideoPlayer.h"
#include "utils/extensions/AnimatorExtensions.h"
#include "utils/extensions/CanvasGroupExtensions.h"
#include "utils/extensions/TransformExtensions.h"
#include "utils/extensions/VideoExtensions.h"

using namespace VMR::Core::Utils::Extensions;
using namespace VMR::Platform;

namespace {
class DisplayExtensionsTest : public testing::Test {
protected:
    TestLoop loop;
    // The engine is built from the loop, so the loop has to be declared first; members are
    // constructed in that order and destroyed in reverse.
    Engine engine{loop.Loop()};
};
}  // namespace

TEST_F(DisplayExtensionsTest, ShowingAnOpaqueGroupOnlyActivatesIt) {
    auto& group = GameObject::Create("Panel").AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    group.GetGameObject().SetActive(false);
    // The alpha is already 1, so there is nothing to fade and two frames are enough to finish.
    auto task = CanvasGroupExtensions::ShowAsync(group, true);
    loop.StepFrames(2);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(group.GetGameObject().ActiveSelf());
    EXPECT_TRUE(group.Interactable());
    EXPECT_FLOAT_EQ(group.Alpha(), 1.0f);
}

TEST_F(DisplayExtensionsTest, HidingFadesThenDeactivates) {
    auto& group = GameObject::Create("Panel").AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);
    auto task = CanvasGroupExtensions::ShowAsync(group, false);
    // Input is switched off inside the call itself, before any frame runs, so a group that is
    // fading out no longer takes clicks.
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(group.BlocksRaycasts());
    loop.StepSeconds(0.1);
    EXPECT_FALSE(task.IsCompleted());
    // The object has to stay active while it fades; deactivation comes after the alpha has reached
    // 0, at the latest 0.4 s after the call.
    EXPECT_TRUE(group.GetGameObject().ActiveSelf());
    EXPECT_LT(group.Alpha(), 0.5f);
    loop.StepSeconds(0.3);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
    EXPECT_FALSE(group.GetGameObject().ActiveSelf());
}

TEST_F(DisplayExtensionsTest, CancelledHideLeavesTheGroupActiveAndNotInteractable) {
    auto& group = GameObject::Create("Panel").AddComponent<CanvasGroup>();
    CancellationTokenSource source;
    auto task = CanvasGroupExtensions::ShowAsync(group, false, source.Token());
    loop.StepSeconds(0.1);
    source.Cancel();
    // Half a second is longer than the 0.4 s in which an uncancelled hide is done, so an alpha
    // above 0 shows that the fade really stopped.
    loop.StepSeconds(0.5);
    // Either final state is accepted here; what matters is that the task doesn't stay pending.
    EXPECT_TRUE(task.IsCompleted() || task.IsCanceled());
    EXPECT_TRUE(group.GetGameObject().ActiveSelf());
    EXPECT_FALSE(group.Interactable());
    EXPECT_GT(group.Alpha(), 0.0f);
}

TEST_F(DisplayExtensionsTest, ListFadeCompletesWhenAllHave) {
    auto& a = GameObject::Create("A").AddComponent<CanvasGroup>();
    auto& b = GameObject::Create("B").AddComponent<CanvasGroup>();
    b.SetAlpha(0.0f);
    // One group is already opaque and the other starts at 0, so the joint task has to wait for the
    // slower of the two.
    auto task = CanvasGroupExtensions::ShowAsync(std::vector<CanvasGroup*>{&a, &b}, true);
    loop.StepSeconds(0.4);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FLOAT_EQ(b.Alpha(), 1.0f);
    EXPECT_TRUE(b.Interactable());
    // With an empty list there is nothing to wait for, and the task is complete without a single
    // frame.
    auto none = CanvasGroupExtensions::ShowAsync(std::vector<CanvasGroup*>{}, true);
    EXPECT_TRUE(none.IsCompleted());
}

TEST_F(DisplayExtensionsTest, ShakesReturnToTheOrigin) {
    auto& object = GameObject::Create("Card");
    object.GetTransform().SetPosition({1, 2, 3});
    // A zero duration finishes inside the call and leaves the position alone, whatever the
    // strength.
    auto instant = TransformExtensions::RawShakeAsync(object.GetTransform(), {1, 0, 0}, 0.0f, 5.0f);
    EXPECT_TRUE(instant.IsCompleted());
    EXPECT_EQ(object.GetTransform().Position(), (Vector3{1, 2, 3}));

    auto raw = TransformExtensions::RawShakeAsync(object.GetTransform(), {1, 0, 0}, 0.5f, 2.0f);
    for (int i = 0; i < 5; ++i) {
        loop.StepFrames(1);
        const auto p = object.GetTransform().Position();
        // The offset runs along the given axis in either direction, so with strength 2 x stays
        // between -1 and 3 while y and z keep their values.
        EXPECT_LE(std::fabs(p.x - 1.0f), 2.0f + 1e-4f);
        EXPECT_FLOAT_EQ(p.y, 2.0f);
        EXPECT_FLOAT_EQ(p.z, 3.0f);
    }
    loop.StepSeconds(1.0);
    EXPECT_TRUE(raw.IsCompleted());
    EXPECT_EQ(object.GetTransform().Position(), (Vector3{1, 2, 3}));
}

TEST_F(DisplayExtensionsTest, DampedPerlinShakeShrinksAndStaysInPlane) {
    auto& object = GameObject::Create("Chest");
    auto shake = TransformExtensions::PerlinShakeAsync(object.GetTransform(), 1.0f, 10.0f, 1.0f, true);
    float late = 0.0f;
    for (int frame = 0; frame < 50; ++frame) {
        loop.Step(0.02);
        const auto p = object.GetTransform().Position();
        EXPECT_FLOAT_EQ(p.z, 0.0f);
        const float distance = std::hypot(p.x, p.y);
        // Both axes may be displaced at once, which gives the factor sqrt(2), and damping shrinks
        // the limit linearly over the 1 s duration. At frame 25 the bound is 1.414 * 0.5 + 0.05,
        // about 0.76. The 0.05 is slack for the frame step.
        EXPECT_LE(distance, std::sqrt(2.0f) * (1.0f - 0.02f * static_cast<float>(frame)) + 0.05f);
        // Collects the largest distance of the last ten frames. The limit of 0.25 on it is tighter
        // than the bound for frame 40, which is about 0.33.
        if (frame >= 40) late = std::max(late, distance);
    }
    loop.StepSeconds(0.5);
    EXPECT_TRUE(shake.IsCompleted());
    EXPECT_EQ(object.GetTransform().Position(), Vector3::Zero());
    EXPECT_LE(late, 0.25f);
}

TEST_F(DisplayExtensionsTest, CancelledBeforeStartShakeDoesNotMove) {
    auto& object = GameObject::Create("Card");
    object.GetTransform().SetPosition({4, 0, 0});
    CancellationTokenSource source;
    // Cancelled before the call, so the shake has to notice the token before it moves anything.
    source.Cancel();
    auto shake = TransformExtensions::RawShakeAsync(object.GetTransform(), {0, 1, 0}, 1.0f, 3.0f, source.Token());
    EXPECT_TRUE(shake.IsCompleted());
    EXPECT_EQ(object.GetTransform().Position(), (Vector3{4, 0, 0}));
}

// A shake cut while the object is displaced (a battle's card when its duel is torn down) leaves it
// where it started, not where the last frame threw it.
TEST_F(DisplayExtensionsTest, AShakeCancelledMidwayPutsTheObjectBack) {
    using Shake = std::function<Task<>(Transform&, CancellationToken)>;
    // Both kinds of shake go through the same steps; the wrappers give them one signature and the
    // name shows up in a failure trace.
    const std::vector<std::pair<const char*, Shake>> shakes = {
        {"raw", [](Transform& t, CancellationToken token) { return TransformExtensions::RawShakeAsync(t, {1, 0, 0}, 2.0f, 3.0f, token); }},
        {"perlin",
         [](Transform& t, CancellationToken token) { return TransformExtensions::PerlinShakeAsync(t, 2.0f, 10.0f, 3.0f, false, token); }},
    };
    for (const auto& [name, shake] : shakes) {
        SCOPED_TRACE(name);
        auto& object = GameObject::Create("Card");
        object.GetTransform().SetPosition({1, 2, 3});
        CancellationTokenSource source;
        auto running = shake(object.GetTransform(), source.Token());
        bool displaced = false;
        // An offset can happen to be zero on a given frame, so up to ten frames are tried until
        // the object has moved. Cancelling while it sat at the origin would prove nothing.
        for (int i = 0; i < 10 && !displaced; ++i) {
            loop.StepFrames(1);
            displaced = object.GetTransform().Position() != Vector3{1, 2, 3};
        }
        ASSERT_TRUE(displaced);
        source.Cancel();
        // Gives the running shake frames in which to see the cancellation and restore the
        // position.
        loop.StepFrames(2);
        EXPECT_TRUE(running.IsCompleted());
        EXPECT_EQ(object.GetTransform().Position(), (Vector3{1, 2, 3}));
    }
}

TEST_F(DisplayExtensionsTest, AnimatorAndVideoQueries) {
    auto& animator = GameObject::Create("Hero").AddComponent<Animator>();
    animator.AddState("Idle", 1.0f, true);
    animator.Play("Idle");
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator));
    EXPECT_TRUE(AnimatorExtensions::IsPlaying(animator, "Idle"));
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(animator, "Run"));
    // 1.5 s is past the state's length of 1, and from then on the query without a name reports
    // false.
    loop.StepSeconds(1.5);
    EXPECT_FALSE(AnimatorExtensions::IsPlaying(animator));

    // A null player and a player with no video assigned both report a duration of 0.
    EXPECT_FLOAT_EQ(VideoExtensions::GetDuration(nullptr), 0.0f);
    auto& player = GameObject::Create("Video").AddComponent<VideoPlayer>();
    EXPECT_FLOAT_EQ(VideoExtensions::GetDuration(&player), 0.0f);
}
