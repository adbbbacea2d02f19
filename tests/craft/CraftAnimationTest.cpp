/*
 * Runs the craft panel's power-up and awakening animations on a stepped test loop and checks how
 * long they last, what they show midway and what a cancel leaves behind. A test starts a task,
 * advances `loop` by frames or seconds, then reads shader floats, texts and alphas from the
 * controller's parts. A check placed right after a call, with no step between, sees just what the
 * call did before its first wait. Doors and controls are read through the power-up controller even
 * in the awakening tests, which therefore rely on both controllers driving the same objects.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/task/Task.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Text.h"
#include "CraftPanelTestSupport.h"

namespace VMR::Tests::Craft {
namespace {

float FloatOf(const Handle<Image>& image, const char* property) { return image->GetMaterial()->GetFloat(property); }

class CraftAnimationTest : public CraftPanelFixture {
protected:
    PowerUpAnimationController& PowerUp() { return panel.PowerUp; }
    AwakeningAnimationController& Awakening() { return panel.Awakening; }
    Animator& Doors() { return *PowerUp().GetParts().DoorAnimator; }
    float ControlsAlpha() { return PowerUp().GetParts().HideableElements.front()->Alpha(); }
    // Steps until the task ends; the seconds it took from now.
    double SecondsUntilDone(const Task<>& task, double limit = 10.0) {
        // Time is counted as one DefaultFrame per step. A task that hangs stops the loop at
        // `limit` and yields about 10, which fails the caller's check for 3.9 instead of blocking
        // the test for ever.
        double elapsed = 0.0;
        while (task.IsPending() && elapsed < limit) {
            loop.Step();
            elapsed += TestLoop::DefaultFrame;
        }
        return elapsed;
    }
};

TEST_F(CraftAnimationTest, PowerUpRun_LastsThreePointNineWhateverTheDoorClips) {
    const auto& parts = PowerUp().GetParts();
    // The open clip lasts 0.5 s at speed 1, so at 0.05 it would need 10 s, far beyond the run.
    // Getting 3.9 s in both passes shows that the run does not wait for the doors.
    for (float doorSpeed : {1.0f, 0.05f}) {
        SCOPED_TRACE(doorSpeed);
        Doors().Speed = doorSpeed;
        CancellationTokenSource life;
        Task<> run = PowerUp().RunAnimation(10, 13, life.Token());
        loop.StepSeconds(0.3);
        EXPECT_FLOAT_EQ(ControlsAlpha(), 0.0f);
        EXPECT_FLOAT_EQ(FloatOf(parts.BottomShaderRenderer, "_Power"), 0.0f);
        // Brings the clock to 0.85 s, the amount added back to `rest` below; changing either step
        // means changing that sum too.
        loop.StepSeconds(0.55);
        EXPECT_NEAR(FloatOf(parts.BottomShaderRenderer, "_Power"), 1.0f, 0.1f);
        EXPECT_NEAR(FloatOf(parts.BottomShaderRenderer, "_BorderSlide"), 0.6f, 0.05f);
        EXPECT_GT(parts.Mask->MaskGraphic()->MaterialDirtyMarks(), 0);
        const double rest = SecondsUntilDone(run);
        EXPECT_NEAR(0.85 + rest, 3.9, 0.1);
        EXPECT_EQ(parts.CardPowerText->GetText(), "13");
        // The gold gauge is back to rest, the controls come back right after.
        EXPECT_NEAR(FloatOf(parts.GoldFluidImage, "_Power"), 0.5f, 0.01f);
        loop.StepSeconds(0.25);
        EXPECT_FLOAT_EQ(ControlsAlpha(), 1.0f);
        loop.StepSeconds(8.0);
    }
}

TEST_F(CraftAnimationTest, PowerUpCount_HoldsTheOldValueThenCountsEitherWay) {
    const auto& parts = PowerUp().GetParts();
    struct Case {
        int from, to;
    };
    for (const Case& c : {Case{10, 25}, Case{30, 20}, Case{7, 7}}) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        CancellationTokenSource life;
        Task<> count = PowerUp().PowerGainIn(c.from, c.to, life.Token());
        loop.StepSeconds(0.12);
        EXPECT_EQ(parts.CardPowerText->GetText(), std::to_string(c.from));
        std::vector<int> seen;
        float largest = 0.0f;
        while (count.IsPending()) {
            seen.push_back(std::stoi(parts.CardPowerText->GetText()));
            largest = std::max(largest, parts.CardPowerText->GetTransform().LocalScale().x);
            loop.Step();
        }
        EXPECT_EQ(parts.CardPowerText->GetText(), std::to_string(c.to));
        // Reading the samples backwards turns a falling count into a rising one: 30, 27, 20 is
        // checked as 20, 27, 30. Equal neighbours count as sorted, which lets 7 to 7 pass.
        EXPECT_TRUE(c.to >= c.from ? std::is_sorted(seen.begin(), seen.end())
                                   : std::is_sorted(seen.rbegin(), seen.rend()));
        // The number grows to 2, then pops to 1.15 times that.
        EXPECT_NEAR(largest, 2.3f, 0.05f);
        EXPECT_EQ(parts.CardPowerText->GetColor(), (Color{1, 1, 1, 1}));
    }
    // A counted value half-way between two integers shows the even one.
    EXPECT_EQ(PowerUpAnimationController::CountedPower(10, 15, 0.5f), 12);
    // 10 to 15 at half gives 12.5 and shows 12, while 10 to 17 gives 13.5 and shows 14. Both are
    // needed: rounding halves up would fail the first, cutting the fraction off would fail the
    // second.
    EXPECT_EQ(PowerUpAnimationController::CountedPower(10, 17, 0.5f), 14);
}

TEST_F(CraftAnimationTest, PowerUpCancelledRun_StaysWhereItStoodUntilTheNextRunResets) {
    const auto& parts = PowerUp().GetParts();
    auto life = std::make_unique<CancellationTokenSource>();
    Task<> first = PowerUp().RunAnimation(10, 13, life->Token());
    loop.StepSeconds(1.35);
    life->Cancel();
    loop.StepFrames(2);
    EXPECT_FALSE(first.IsPending());
    const float middle = FloatOf(parts.MiddleShaderRenderer, "_Power");
    const float gold = FloatOf(parts.GoldFluidImage, "_Power");
    EXPECT_GT(middle, 0.0f);
    EXPECT_GT(gold, 0.5f);
    loop.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(FloatOf(parts.MiddleShaderRenderer, "_Power"), middle);
    EXPECT_FLOAT_EQ(FloatOf(parts.GoldFluidImage, "_Power"), gold);
    EXPECT_FLOAT_EQ(ControlsAlpha(), 0.0f);

    CancellationTokenSource second;
    Task<> run = PowerUp().RunAnimation(13, 15, second.Token());
    // No step lies between the call and these checks, so the reset has to happen inside
    // RunAnimation before its first wait. Put off by a frame, it would still show the remains of
    // the cancelled run.
    EXPECT_FLOAT_EQ(FloatOf(parts.MiddleShaderRenderer, "_Power"), 0.0f);
    EXPECT_FLOAT_EQ(FloatOf(parts.GoldFluidImage, "_Power"), 0.5f);
    EXPECT_FLOAT_EQ(FloatOf(parts.TopShaderRenderer, "_BorderSlide"), 1.0f);
    EXPECT_FLOAT_EQ(ControlsAlpha(), 1.0f);
    EXPECT_NEAR(SecondsUntilDone(run), 3.9, 0.1);
    loop.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(ControlsAlpha(), 1.0f);
    EXPECT_EQ(parts.CardPowerText->GetText(), "15");
}

TEST_F(CraftAnimationTest, AwakeningRun_LastsThreePointThreePlusTheOpenClip) {
    const auto& parts = Awakening().GetParts();
    CancellationTokenSource life;
    Task<> run = Awakening().RunAnimation(10, 40, life.Token());
    bool sawQuarter = false;
    double elapsed = 0.0;
    while (run.IsPending() && elapsed < 10.0) {
        const float power = FloatOf(parts.FrontShaderRenderer, "_Power");
        // A window around 0.25, since a frame need not land on the exact value. `sawQuarter`
        // proves that at least one frame fell inside; without it the inner checks could be skipped
        // unnoticed.
        if (power > 0.2f && power < 0.3f) {
            sawQuarter = true;
            EXPECT_FLOAT_EQ(FloatOf(parts.FrontShaderRenderer, "_White"), 0.0f);
            EXPECT_FLOAT_EQ(FloatOf(parts.FrontShaderRenderer, "_Radius"), power);
        }
        loop.Step();
        elapsed += TestLoop::DefaultFrame;
    }
    EXPECT_TRUE(sawQuarter);
    // The open clip lasts 0.5 s; the animator takes the trigger one frame after it is set.
    EXPECT_NEAR(elapsed, 3.3 + 0.5, 0.1);
    for (const char* property : {"_Power", "_Radius", "_BorderSlide", "_White"}) {
        EXPECT_FLOAT_EQ(FloatOf(parts.FrontShaderRenderer, property), 0.0f) << property;
    }
    // The top glow outlives the task: one frame after the end it is still above 0.5, and 0.55 s
    // later it has to be gone.
    loop.Step();
    EXPECT_GT(FloatOf(parts.TopShaderRenderer, "_Power"), 0.5f);
    loop.StepSeconds(0.55);
    EXPECT_FLOAT_EQ(FloatOf(parts.TopShaderRenderer, "_Power"), 0.0f);
    EXPECT_FLOAT_EQ(FloatOf(parts.MiddleShaderRenderer, "_Power"), 0.0f);
    EXPECT_FLOAT_EQ(ControlsAlpha(), 1.0f);
}

TEST_F(CraftAnimationTest, AwakeningCancelledDuringTheDoorWait_SetsCancelAndLeavesTheControlsOut) {
    CancellationTokenSource life;
    Task<> run = Awakening().RunAnimation(10, 40, life.Token());
    loop.StepSeconds(0.5);
    ASSERT_TRUE(Doors().GetCurrentAnimatorStateInfo(0).IsName("Opening"));
    life.Cancel();
    loop.StepFrames(3);
    EXPECT_FALSE(run.IsPending());
    EXPECT_TRUE(Doors().GetCurrentAnimatorStateInfo(0).IsName("Closed"));
    EXPECT_FLOAT_EQ(ControlsAlpha(), 0.0f);
    // The cancel left the controls at alpha 0. ClearAnimation brings them back, and at once, as no
    // frame is stepped before the checks.
    Awakening().ClearAnimation();
    EXPECT_FLOAT_EQ(ControlsAlpha(), 1.0f);
    EXPECT_FALSE(Awakening().GetParts().RewardBg->ActiveSelf());
    EXPECT_FLOAT_EQ(Awakening().GetParts().WhiteBg->GetColor().a, 0.0f);
}

TEST_F(CraftAnimationTest, PowerUpDoorWait_ACancelledWaitStillWaitsForItsClipThenCancels) {
    CancellationTokenSource life;
    life.Cancel();
    Task<> wait = PowerUp().OpenDoorAnimation(life.Token());
    // Cancelled from the start, it still waits for the doors to play their open clip.
    EXPECT_TRUE(wait.IsPending());
    loop.StepFrames(3);
    EXPECT_FALSE(wait.IsPending());
    EXPECT_TRUE(Doors().GetCurrentAnimatorStateInfo(0).IsName("Closed")) << Doors().GetCurrentAnimatorStateInfo(0).Name;
}

TEST_F(CraftAnimationTest, DoorWaits_EndWhenTheAnimatorGoesOrNeverPlaysTheClip) {
    // A clip no state plays: the wait ends at once instead of waiting for ever.
    PowerUpAnimationController::Parts parts = PowerUp().GetParts();
    CancellationTokenSource life;
    Task<> missing = PowerUp().AnimationClipPlayed("NoSuchClip", life.Token());
    // No frame has been stepped, so the missing clip has to be noticed during the call itself.
    EXPECT_FALSE(missing.IsPending());
    // An animator destroyed mid-wait ends it.
    Doors().Speed = 0.01f;
    // At speed 0.01 the 0.5 s clip would take 50 s, so a wait that ends within these few frames
    // has not ended by the clip running out.
    Task<> open = PowerUp().OpenDoorAnimation(life.Token());
    loop.StepFrames(3);
    ASSERT_TRUE(open.IsPending());
    Destroy(Doors().GetGameObject());
    loop.StepFrames(2);
    EXPECT_FALSE(open.IsPending());
}

}  // namespace
}  // namespace VMR::Tests::Craft
