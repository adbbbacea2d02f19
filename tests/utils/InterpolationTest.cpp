/*
 * Steps a TestLoop by hand and checks which values a tween passes to its progress callback, and in
 * which frames. A ProgressRecorder supplies that callback and stores the value with the loop's
 * frame number, so the tests can compare the first call, the calls in between and the last one.
 * Time moves on only when a test steps the loop; what a tween does before the first step therefore
 * happens inside the call that starts it. Repeated tweens are held against LoopOfTweens, a plain
 * loop of single ones.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "platform/math/AnimationCurve.h"
#include "platform/task/Tasks.h"
#include "utils/Interpolation.h"
#include "utils/RepeatedTween.h"

using namespace VMR::Platform;
using VMR::Core::Utils::Easing;
using VMR::Core::Utils::Interpolation;
using F = Easing::EasingFunction;

namespace {
// One progress call: the value it was given and the loop's frame count at that moment.
struct Call {
    float Value;
    int64_t Frame;
};

// Records every progress call with the frame it came in.
class ProgressRecorder {
public:
    explicit ProgressRecorder(TestLoop& loop) : _loop(loop) {}
    // The callback captures this, so the recorder has to stay in place and outlive the tween it is
    // given to. The tests declare the recorder before the tween for that reason.
    Interpolation::Progress Callback() {
        return [this](float value) { Calls.push_back({value, _loop.GetTime().FrameCount}); };
    }
    std::vector<Call> Calls;

private:
    // Held by reference to read the current frame at each call, so the loop must outlive the
    // recorder.
    TestLoop& _loop;
};

// What a repeated tween stands for: a new tween each time the last one ends.
Task<> LoopOfTweens(Interpolation::Progress progress, float duration, F ease, CancellationToken token) {
    while (!token.IsCancellationRequested()) co_await Interpolation::Async(progress, 0.0f, 1.0f, duration, ease, token);
}

// A curve that overshoots both ends.
struct OvershootingCurve {
    // Gives -1 at t = 0 and 2 at t = 1, and stays within 0 to 1 just for t from 1/3 to 2/3. At t =
    // 0.5 it gives 0.5.
    float Evaluate(float t) const { return 3.0f * t - 1.0f; }
};
}  // namespace

TEST(Interpolation, OneSecondAtSixtyFramesRisesFromTheCallingFrameAndEndsExactlyAtTo) {
    TestLoop loop;
    // Starting a few frames in makes the calling frame differ from the loop's first one, so a
    // recorded frame number has to come from the loop's clock.
    loop.StepFrames(3);
    ProgressRecorder progress(loop);
    const int64_t callingFrame = loop.GetTime().FrameCount;
    auto tween = Interpolation::Async(progress.Callback(), 10.0f, 20.0f, 1.0f, F::Linear, {});

    // No step has run since the tween started: the call with `from` is made synchronously.
    ASSERT_EQ(progress.Calls.size(), 1u);
    EXPECT_EQ(progress.Calls[0].Value, 10.0f);
    EXPECT_EQ(progress.Calls[0].Frame, callingFrame);

    ASSERT_TRUE(loop.RunUntil([&] { return tween.IsCompleted(); }, 200));
    EXPECT_TRUE(tween.IsSucceeded());
    const auto& calls = progress.Calls;
    // One call in the starting frame and one for each of about 60 steps gives 61; the range leaves
    // a frame of room on either side for rounding.
    EXPECT_GE(calls.size(), 60u);
    EXPECT_LE(calls.size(), 62u);
    // The last call is left out here and checked below, where it must equal `to` exactly and not
    // just be larger.
    for (size_t i = 1; i + 1 < calls.size(); ++i) {
        EXPECT_GT(calls[i].Value, calls[i - 1].Value) << "call " << i;
        EXPECT_EQ(calls[i].Frame, calls[i - 1].Frame + 1) << "one call per frame";
    }
    EXPECT_EQ(calls.back().Value, 20.0f);
    // The call before the last is still short of 20, so `to` is not delivered twice.
    EXPECT_LT(calls[calls.size() - 2].Value, 20.0f);
}

TEST(Interpolation, ZeroOrNegativeDurationCallsOnceWithToInTheCallingFrame) {
    TestLoop loop;
    for (float duration : {0.0f, -2.0f}) {
        ProgressRecorder progress(loop);
        // The loop is not stepped at all in this test. With no time to spend, the tween skips
        // `from`, passes 5 once and has already succeeded when the call returns, whatever the
        // easing.
        auto tween = Interpolation::Async(progress.Callback(), 1.0f, 5.0f, duration, F::EaseOutBounce, {});
        EXPECT_TRUE(tween.IsSucceeded());
        ASSERT_EQ(progress.Calls.size(), 1u);
        EXPECT_EQ(progress.Calls[0].Value, 5.0f);
    }
}

TEST(Interpolation, CancellationBeforeOrDuringTheTweenGivesNoFinalCall) {
    TestLoop loop;
    CancellationTokenSource before;
    before.Cancel();
    ProgressRecorder none(loop);
    auto skipped = Interpolation::Async(none.Callback(), 0.0f, 1.0f, 1.0f, F::Linear, before.Token());
    // A token cancelled beforehand gives a task that succeeded without a call, whereas a
    // cancellation during the tween, below, ends it as canceled. Callers that look at the task's
    // state have to tell the two apart.
    EXPECT_TRUE(skipped.IsSucceeded());
    EXPECT_TRUE(none.Calls.empty());

    CancellationTokenSource midway;
    ProgressRecorder progress(loop);
    auto tween = Interpolation::Async(progress.Callback(), 0.0f, 1.0f, 1.0f, F::Linear, midway.Token());
    loop.StepFrames(10);
    midway.Cancel();
    const size_t callsAtCancel = progress.Calls.size();
    // Together with the 10 frames before, this is well past the tween's 60 frames, so a tween that
    // went on would have added calls, the one with 1 among them.
    loop.StepFrames(100);
    EXPECT_TRUE(tween.IsCanceled());
    EXPECT_EQ(progress.Calls.size(), callsAtCancel);
    EXPECT_LT(progress.Calls.back().Value, 1.0f);
}

TEST(Interpolation, EasedValueIsClampedSoTheTweenNeverOvershoots) {
    TestLoop loop;
    // Elastic curves swing past their ends by nature, so without the clamp some values would fall
    // outside 0 to 10.
    for (F ease : {F::EaseInElastic, F::EaseOutElastic, F::EaseInOutElastic, F::EaseOutBounce}) {
        ProgressRecorder progress(loop);
        auto tween = Interpolation::Async(progress.Callback(), 0.0f, 10.0f, 0.5f, ease, {});
        ASSERT_TRUE(loop.RunUntil([&] { return tween.IsCompleted(); }, 100));
        for (const auto& call : progress.Calls) {
            EXPECT_GE(call.Value, 0.0f);
            EXPECT_LE(call.Value, 10.0f);
        }
    }

    ProgressRecorder curved(loop);
    auto tween = Interpolation::Async(curved.Callback(), 0.0f, 10.0f, 0.5f, OvershootingCurve{}, {});
    ASSERT_TRUE(loop.RunUntil([&] { return tween.IsCompleted(); }, 100));
    EXPECT_EQ(curved.Calls.front().Value, 0.0f);
    EXPECT_EQ(curved.Calls.back().Value, 10.0f);
    // Clamping alone could leave nothing but the two ends. With 30 frames for half a second, t
    // lies between 1/3 and 2/3 for several of them, and those must give values strictly between 0
    // and 10.
    bool sawMiddle = false;
    for (const auto& call : curved.Calls) {
        EXPECT_GE(call.Value, 0.0f);
        EXPECT_LE(call.Value, 10.0f);
        sawMiddle = sawMiddle || (call.Value > 0.0f && call.Value < 10.0f);
    }
    EXPECT_TRUE(sawMiddle);
}

TEST(Interpolation, TweenFreezesWhileGameTimeIsStopped) {
    TestLoop loop;
    ProgressRecorder progress(loop);
    auto tween = Interpolation::Async(progress.Callback(), 0.0f, 1.0f, 1.0f, F::Linear, {});
    loop.StepFrames(6);
    loop.GetTime().TimeScale = 0.0;
    const float frozen = progress.Calls.back().Value;
    // Two seconds' worth of frames for a tween of one second: it would have ended if it counted
    // frames or unscaled time.
    loop.StepFrames(120);
    EXPECT_TRUE(tween.IsPending());
    EXPECT_FLOAT_EQ(progress.Calls.back().Value, frozen);
    loop.GetTime().TimeScale = 1.0;
    // With the scale back at 1 the tween goes on from where it stood and still ends exactly on
    // `to`.
    ASSERT_TRUE(loop.RunUntil([&] { return tween.IsCompleted(); }, 200));
    EXPECT_EQ(progress.Calls.back().Value, 1.0f);
}

TEST(Interpolation, SubTimeAndOffsetTimeMapOverallProgressToLocalProgress) {
    struct SubCase {
        float Global, Start, End, Expected;
    };
    // Local progress is the share of the start-to-end window that has passed, held within 0 and 1:
    // (0.4 - 0.2) / (0.6 - 0.2) = 0.5, while 0.1 lies before the window and 0.9 after it.
    for (const auto& c : std::vector<SubCase>{{0.1f, 0.2f, 0.6f, 0.0f},
                                               {0.4f, 0.2f, 0.6f, 0.5f},
                                               {0.9f, 0.2f, 0.6f, 1.0f}}) {
        EXPECT_NEAR(Interpolation::SubTime(c.Global, c.Start, c.End), c.Expected, 1e-6f);
    }

    // Five elements of 1 s in a 2 s sequence: element 0 runs over 0-0.5, element 4 over 0.4-0.9.
    struct OffsetCase {
        float Global;
        int Index;
        float Expected;
    };
    // Each element takes 1 s of 2 s, a window of 0.5. For element 4, which starts at 0.4, a global
    // 0.65 gives (0.65 - 0.4) / 0.5 = 0.5. Its window closes at 0.9, so 1.0 is held at 1, as 0.3
    // is held at 0 before it opens.
    for (const auto& c : std::vector<OffsetCase>{{0.0f, 0, 0.0f},
                                                  {0.25f, 0, 0.5f},
                                                  {0.5f, 0, 1.0f},
                                                  {0.4f, 4, 0.0f},
                                                  {0.65f, 4, 0.5f},
                                                  {0.9f, 4, 1.0f},
                                                  {0.3f, 4, 0.0f},
                                                  {1.0f, 4, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "global " << c.Global << " index " << c.Index);
        EXPECT_NEAR(Interpolation::OffsetTime(c.Global, 2.0f, 1.0f, 5, c.Index), c.Expected, 1e-5f);
    }
}

TEST(Interpolation, CurveOverloadReadsTheCurveAtT) {
    TestLoop loop;
    ProgressRecorder progress(loop);
    // Half speed: the curve reaches 0.5 at the end, and the final call still lands on `to`.
    auto tween = Interpolation::Async(progress.Callback(), 0.0f, 8.0f, 1.0f, AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 0.5f),
                                      {});
    loop.StepFrames(30);
    // After 30 of 60 frames t is about 0.5, the curve gives 0.25, and 0.25 of 8 is 2.
    EXPECT_NEAR(progress.Calls.back().Value, 2.0f, 0.05f);
    ASSERT_TRUE(loop.RunUntil([&] { return tween.IsCompleted(); }, 200));
    // The curve's own peak is 0.5 * 8 = 4, so the value jumps from at most 4 to 8 in the last
    // call.
    EXPECT_LE(progress.Calls[progress.Calls.size() - 2].Value, 4.0f);
    EXPECT_EQ(progress.Calls.back().Value, 8.0f);
}

// A duration written as a float rounds a little above its decimal value, and summed frame deltas drift a
// little below it; a tween, and each sweep of a repeated one, still ends on the frame that reaches it, and
// one just past a frame still waits for the next.
TEST(Interpolation, ATweenEndsOnTheFrameThatReachesItsDuration) {
    // Duration is a double so that the table can hold both 0.2 and 0.2f; the test casts it to
    // float before use. Frames is the number of steps after the calling frame at which the tween
    // must end.
    struct Case {
        double Duration;
        double Frame;
        int Frames;
    };
    // At 1/30 s a frame, 0.25 s is not reached after 7 frames (0.233) but is after 8 (0.267). A
    // microsecond above 0.2 needs a seventh frame, so the tolerance for rounding must be smaller
    // than that. The 100 s case lets the error of 3000 summed steps build up.
    const Case cases[] = {
        {0.2f, 1.0 / 30.0, 6},      {0.1f, 1.0 / 30.0, 3},       {0.3f, 1.0 / 60.0, 18},
        {1.6f, 1.0 / 30.0, 48},     {0.2, 1.0 / 30.0, 6},        {0.5, 1.0 / 60.0, 30},
        {0.25, 1.0 / 30.0, 8},      {0.2 + 1e-6, 1.0 / 30.0, 7}, {0.2f + 1e-6f, 1.0 / 60.0, 13},
        {100.0f, 1.0 / 30.0, 3000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Duration << " s at " << c.Frame);
        const auto duration = static_cast<float>(c.Duration);
        TestLoop loop;
        loop.StepFrames(3, c.Frame);
        CancellationTokenSource source;
        ProgressRecorder once(loop);
        ProgressRecorder repeated(loop);
        const int64_t callingFrame = loop.GetTime().FrameCount;
        auto tween = Interpolation::Async(once.Callback(), 0.0f, 1.0f, duration, F::Linear, {});
        auto sweeps = VMR::Core::Utils::RepeatedTween(repeated.Callback(), 0.0f, 1.0f, duration, F::Linear,
                                                      source.Token());
        // Stops one frame short, where both the task and the last value must still be unfinished;
        // the single step after it must finish them.
        loop.StepFrames(c.Frames - 1, c.Frame);
        EXPECT_TRUE(tween.IsPending());
        EXPECT_LT(once.Calls.back().Value, 1.0f);
        loop.Step(c.Frame);
        EXPECT_TRUE(tween.IsSucceeded());
        EXPECT_EQ(once.Calls.back().Value, 1.0f);
        EXPECT_EQ(once.Calls.back().Frame, callingFrame + c.Frames);
        // The second sweep starts in the frame the first one ends, right after its call with `to`.
        loop.Step(c.Frame);
        source.Cancel();
        // The search starts at 1 because call 0 is the first sweep's own 0. The next 0 marks the
        // start of the second sweep, and the call before it must be the first sweep's 1.
        size_t second = 1;
        while (second < repeated.Calls.size() && repeated.Calls[second].Value != 0.0f) ++second;
        // Reports and moves on to the next duration, where an ASSERT would leave the test. It also
        // keeps the index below within the recorded calls.
        if (second == repeated.Calls.size()) {
            ADD_FAILURE() << "the first sweep has not ended";
            continue;
        }
        EXPECT_EQ(repeated.Calls[second - 1].Value, 1.0f);
        EXPECT_EQ(repeated.Calls[second].Frame, callingFrame + c.Frames);
    }
}

// Half a second a sweep: several sweeps and a part, then a cancellation.
TEST(Interpolation, ARepeatedTweenPlaysTheCallsOfALoopOfTweensAndEndsAtItsCancellation) {
    for (const F ease : {F::Linear, F::EaseInOutCubic, F::EaseOutBounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        TestLoop loop;
        loop.StepFrames(2);
        CancellationTokenSource source;
        ProgressRecorder repeated(loop);
        ProgressRecorder looped(loop);
        auto one = VMR::Core::Utils::RepeatedTween(repeated.Callback(), 0.0f, 1.0f, 0.5f, ease, source.Token());
        auto reference = LoopOfTweens(looped.Callback(), 0.5f, ease, source.Token());
        // A sweep takes 30 frames, so 170 frames hold five whole sweeps and 20 frames of a sixth,
        // which the cancellation then cuts.
        loop.StepFrames(170);
        source.Cancel();
        loop.StepFrames(40);
        EXPECT_TRUE(one.IsCompleted());
        // The end state is compared with the reference instead of a fixed value, as the repeated
        // tween must end the way the loop of tweens does.
        EXPECT_EQ(one.IsCanceled(), reference.IsCanceled());
        ASSERT_EQ(repeated.Calls.size(), looped.Calls.size());
        int sweeps = 0;
        for (size_t i = 0; i < repeated.Calls.size(); ++i) {
            // Exact equality is meant: both take the same steps in the same frames, so even the
            // rounding has to agree.
            EXPECT_EQ(repeated.Calls[i].Value, looped.Calls[i].Value) << "call " << i;
            EXPECT_EQ(repeated.Calls[i].Frame, looped.Calls[i].Frame) << "call " << i;
            if (repeated.Calls[i].Value == 1.0f) ++sweeps;
        }
        EXPECT_GT(sweeps, 2);
    }
}

TEST(Interpolation, ARepeatedTweenOfNoLengthOrAlreadyCanceledPlaysNothing) {
    TestLoop loop;
    CancellationTokenSource canceled;
    canceled.Cancel();
    CancellationTokenSource open;
    // A single tween of no length still passes `to` once; a repeated one must pass nothing and
    // complete. LoopOfTweens could not stand in here, since each of its tweens would end at once
    // and the loop would never give control back.
    const struct {
        float Duration;
        CancellationToken Token;
    } cases[] = {{0.0f, open.Token()}, {-1.0f, open.Token()}, {0.5f, canceled.Token()}};
    for (const auto& c : cases) {
        ProgressRecorder progress(loop);
        auto tween = VMR::Core::Utils::RepeatedTween(progress.Callback(), 0.0f, 1.0f, c.Duration, F::Linear, c.Token);
        loop.StepFrames(5);
        EXPECT_TRUE(tween.IsCompleted()) << c.Duration;
        EXPECT_TRUE(progress.Calls.empty()) << c.Duration;
    }
}
