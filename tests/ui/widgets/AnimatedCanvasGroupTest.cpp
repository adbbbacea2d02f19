/*
 * Checks how a fader shows and hides a panel through its canvas group: alpha, input flags and
 * active state. Panel places the group fully shown or fully hidden, attaches a fader from a
 * separate object and runs one frame; the tests then request a state, step the loop and compare
 * the returned task with the group. The group pointer follows the panel made last.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/loop/TestLoop.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/AnimatedCanvasGroup.h"

using namespace VMR::Platform;
using VMR::Core::Scenes::Common::UI::AnimatedCanvasGroup;

namespace {

class AnimatedCanvasGroupTest : public testing::Test {
protected:
    AnimatedCanvasGroup& Panel(bool placedVisible) {
        RectTransform& rect = RectTransform::Create("Panel");
        group = &rect.GetGameObject().AddComponent<CanvasGroup>();
        group->SetAlpha(placedVisible ? 1.0f : 0.0f);
        group->SetInteractable(placedVisible);
        group->SetBlocksRaycasts(placedVisible);
        rect.GetGameObject().SetActive(placedVisible);
        // The fader lives beside the panel, so hiding the panel does not stop it.
        auto& fader = GameObject::Create("Fader").AddComponent<AnimatedCanvasGroup>();
        fader.SetGroup(group);
        loop.Step();
        return fader;
    }
    bool Active() const { return group->GetGameObject().ActiveSelf(); }

    // The engine is built from the loop, so the loop has to be declared first; it is then also
    // destroyed after the engine.
    TestLoop loop;
    Engine engine{loop.Loop()};
    CanvasGroup* group = nullptr;
};

TEST_F(AnimatedCanvasGroupTest, FirstRequestEqualToThePlacedStateCompletesAtOnce) {
    for (bool placed : {true, false}) {
        AnimatedCanvasGroup& fader = Panel(placed);
        Task<> task = fader.ShowAwaitable(placed);
        EXPECT_TRUE(task.IsSucceeded()) << placed;
        EXPECT_EQ(fader.IsVisible(), placed);
        EXPECT_FLOAT_EQ(group->Alpha(), placed ? 1.0f : 0.0f);
        EXPECT_EQ(Active(), placed);
    }
}

TEST_F(AnimatedCanvasGroupTest, HideDuringAShowFadesOutFromThePartialAlphaForTheFullDuration) {
    AnimatedCanvasGroup& fader = Panel(false);
    Task<> in = fader.ShowAwaitable(true);
    EXPECT_TRUE(Active()) << "showing activates at once";
    loop.StepSeconds(0.1);
    const float partial = group->Alpha();
    ASSERT_GT(partial, 0.0f);
    ASSERT_LT(partial, 1.0f);

    Task<> out = fader.ShowAwaitable(false);
    EXPECT_FALSE(fader.IsVisible()) << "the request is remembered before the fade";
    EXPECT_FALSE(group->Interactable());
    loop.Step();
    EXPECT_TRUE(in.IsCanceled());
    EXPECT_LE(group->Alpha(), partial);
    EXPECT_GT(group->Alpha(), 0.0f);

    // One frame and 0.2 s leave the fade running, and 0.1 s more completes it. A fade shortened in
    // proportion to the partial alpha would already be over at the first check.
    loop.StepSeconds(0.2);
    EXPECT_TRUE(out.IsPending()) << "the fade-out is not shortened by the partial start";
    EXPECT_TRUE(Active());
    loop.StepSeconds(0.1);
    EXPECT_TRUE(out.IsSucceeded());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(Active());
    EXPECT_FALSE(group->Interactable());
    EXPECT_FALSE(group->BlocksRaycasts());
}

// The second request succeeds at once although the panel is still fading, so its task says nothing
// about the panel being gone. The first fade must end within 0.15 + 0.12 = 0.27 s; one restarted
// at 0.15 s, lasting over 0.2 s, would still be running.
TEST_F(AnimatedCanvasGroupTest, SecondHideDoesNotRestartTheRunningFade) {
    AnimatedCanvasGroup& fader = Panel(true);
    Task<> first = fader.ShowAwaitable(false);
    loop.StepSeconds(0.15);
    EXPECT_TRUE(fader.ShowAwaitable(false).IsSucceeded());
    loop.StepSeconds(0.12);
    EXPECT_TRUE(first.IsSucceeded()) << "the first fade ran on undisturbed";
    EXPECT_FALSE(Active());
}

TEST_F(AnimatedCanvasGroupTest, DestroyedMidFadeLeavesThePanelActiveAtAPartialAlpha) {
    AnimatedCanvasGroup& fader = Panel(true);
    fader.Show(false);
    loop.StepSeconds(0.1);
    engine.Destroy(fader);
    loop.StepSeconds(0.5);
    // Half a second is longer than a whole fade, so the partial alpha shows that the fade stopped
    // with its component. Input was already switched off when the hide was requested.
    EXPECT_TRUE(Active());
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_FALSE(group->Interactable());
}

}  // namespace
