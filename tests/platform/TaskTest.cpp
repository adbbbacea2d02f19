/*
 * Runs coroutine tasks on a TestLoop and checks on which frame, in which phase and with which
 * status they end. A task body runs inside the call until its first wait; after that it moves on
 * when the test steps the loop, so the number of steps before a check is part of what is tested.
 * Cancellation travels as an exception through the awaiting coroutines, while other failures that
 * nobody awaits go to a global handler, which a recorder collects for the duration of a test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"

using namespace VMR::Platform;

namespace {

// Collects unobserved failures for the duration of a test.
class UnobservedTaskFailuresRecorder {
public:
    // The handler is shared by the whole program and captures this recorder's address. Use one
    // recorder at a time and do not copy or move it while it is installed.
    UnobservedTaskFailuresRecorder() {
        UnobservedTaskFailures::SetHandler([this](std::exception_ptr error) {
            Messages.push_back(UnobservedTaskFailures::Describe(error));
        });
    }
    // Takes the handler out before Messages is destroyed; a failure reported later would otherwise
    // write into a dead object.
    ~UnobservedTaskFailuresRecorder() { UnobservedTaskFailures::SetHandler(nullptr); }
    std::vector<std::string> Messages;
};

Task<int> Immediate(int value) { co_return value; }

// The coroutine keeps just the pointer across its frames, so the text has to outlive the wait, as
// string literals do. The exception makes its own copy.
Task<> FailAfterFrames(int frames, const char* message) {
    co_await DelayFrame(frames);
    throw std::runtime_error(message);
}

// The reference is held across frames and written after the wait ends normally. A canceled wait
// throws past the assignment, so the target keeps its value.
Task<> CountFrames(int frames, int& reached) {
    co_await DelayFrame(frames);
    reached = frames;
}

}  // namespace

TEST(Task, BodyWithoutSuspensionHasCompletedWhenTheCallReturns) {
    TestLoop loop;
    auto task = Immediate(7);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(task.Result(), 7);
    // A default task has no coroutine behind it and counts as completed instead of pending for
    // ever.
    Task<> defaulted;
    EXPECT_TRUE(defaulted.IsCompleted());
}

TEST(Task, AwaitingACompletedChainCostsNoFrame) {
    TestLoop loop;
    std::vector<std::string> order;
    // The captures live in the lambda object and not in the coroutine frame. The lambda therefore
    // stays a named local until its task has ended.
    auto inner = [&]() -> Task<int> {
        co_await NextFrame();
        order.push_back("inner done");
        co_return 3;
    };
    auto outer = [&]() -> Task<int> {
        const int value = co_await inner();
        order.push_back("outer resumed");
        co_return value * 2;
    };
    auto task = outer();
    EXPECT_TRUE(task.IsPending());
    // A single step ends the wait in the inner task, and the outer one resumes within that same
    // step with 3 and returns 6.
    loop.Step();
    ASSERT_TRUE(task.IsSucceeded());
    EXPECT_EQ(task.Result(), 6);
    EXPECT_EQ(order, (std::vector<std::string>{"inner done", "outer resumed"}));
}

TEST(Task, DroppingTheValueKeepsTheCoroutineRunning) {
    TestLoop loop;
    int reached = 0;
    // The task value is given up at once, yet the coroutine goes on: two steps leave the counter
    // at 0 and the third writes 3.
    CountFrames(3, reached).Forget();
    loop.StepFrames(2);
    EXPECT_EQ(reached, 0);
    loop.Step();
    EXPECT_EQ(reached, 3);
}

TEST(Task, DelayCanceledEndsTheTaskCanceledAtItsNextTestNotInsideCancel) {
    TestLoop loop;
    CancellationTokenSource source;
    // This lambda is a temporary that is gone after the call, so it captures nothing. The token
    // comes as a parameter, which is copied into the coroutine frame and lasts as long as the
    // wait.
    auto task = [](CancellationToken token) -> Task<> { co_await Delay(10.0, token); }(source.Token());
    loop.Step();
    source.Cancel();
    EXPECT_TRUE(task.IsPending()) << "a pending wait never ends inside Cancel()";
    // The wait looks at its token when the loop next tests it, long before the 10 seconds are
    // over.
    loop.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST(Task, CanceledWaitRunsCatchBlockAndTheTaskCanFinishNormally) {
    TestLoop loop;
    CancellationTokenSource source;
    bool restored = false;
    auto body = [&](CancellationToken token) -> Task<> {
        try {
            co_await Delay(10.0, token);
        } catch (const OperationCanceledException&) {
            // The cancellation is caught here and not thrown on, so the task ends as succeeded
            // although its wait was canceled.
            restored = true;
        }
    };
    auto task = body(source.Token());
    source.Cancel();
    loop.Step();
    EXPECT_TRUE(restored);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST(Task, TokenAlreadyCanceledEndsTheWaitAtOnce) {
    TestLoop loop;
    CancellationTokenSource source;
    source.Cancel();
    // The condition is never true, so the token alone can end this wait. It is looked at when the
    // wait begins, and the task is canceled without a step of the loop.
    auto task = [](CancellationToken token) -> Task<> { co_await WaitUntil([] { return false; }, token); }(source.Token());
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST(Task, AwaitingACanceledTaskPassesTheCancellationOn) {
    TestLoop loop;
    CancellationTokenSource source;
    auto inner = [](CancellationToken token) -> Task<> { co_await Delay(1.0, token); };
    // The outer task catches nothing: the inner cancellation is thrown again at this await and
    // leaves the outer task canceled, not faulted.
    auto outer = [&]() -> Task<> { co_await inner(source.Token()); };
    auto task = outer();
    source.Cancel();
    loop.Step();
    EXPECT_EQ(task.Status(), TaskStatus::Canceled);
}

TEST(Task, DelayFollowsTimeScaleUnlessToldToIgnoreIt) {
    TestLoop loop;
    // At half speed the first second of steps gives the scaled delay 0.5 s of its 1.0 s, and the
    // second completes it. The delay that ignores the scale is over after the first.
    Time::SetTimeScale(0.5);
    auto scaled = []() -> Task<> { co_await Delay(1.0); }();
    auto unscaled = []() -> Task<> { co_await Delay(1.0, true); }();
    loop.StepSeconds(1.0, 0.1);
    EXPECT_TRUE(scaled.IsPending());
    EXPECT_TRUE(unscaled.IsSucceeded());
    loop.StepSeconds(1.0, 0.1);
    EXPECT_TRUE(scaled.IsSucceeded());
}

TEST(Task, DelayCountsFromTheFrameOfTheCall) {
    TestLoop loop;
    // Frames that passed before the call must not count toward the delay. Three sixtieths of a
    // second then take three frames more, the last of which ends the wait.
    loop.StepFrames(5);
    auto task = []() -> Task<> { co_await Delay(3.0 / 60.0); }();
    loop.StepFrames(2);
    EXPECT_TRUE(task.IsPending());
    loop.Step();
    EXPECT_TRUE(task.IsSucceeded());
}

// A duration written as a float rounds a little above its decimal value; the delay still ends on the
// frame that reaches it, and one just past a frame still waits for the next.
TEST(Task, DelayEndsOnTheFrameThatReachesItsDuration) {
    struct Case {
        double Seconds;
        double Frame;
        int Frames;
    };
    // 0.2f is really about 0.200000003, slightly more than six frames of a thirtieth, and must
    // still end on the sixth. Adding a millionth of a second is a true excess and needs the
    // seventh. A tolerance in the delay has to lie between these two, and must also absorb the
    // rounding summed over 3000 frames.
    const Case cases[] = {
        {0.2f, 1.0 / 30.0, 6},         {0.1f, 1.0 / 30.0, 3},  {0.3f, 1.0 / 60.0, 18},
        {1.6f, 1.0 / 30.0, 48},        {0.2, 1.0 / 30.0, 6},   {0.2 + 1e-6, 1.0 / 30.0, 7},
        {0.2f + 1e-6f, 1.0 / 30.0, 7}, {100.0f, 1.0 / 30.0, 3000},
    };
    for (const Case& c : cases) {
        TestLoop loop;
        // Starts the delay at a time other than zero, so that rounding in the clock's running
        // total takes part.
        loop.StepFrames(3, c.Frame);
        auto task = [](double seconds) -> Task<> { co_await Delay(seconds); }(c.Seconds);
        // One frame short of the expected count the task must still wait, which rules out an end
        // that comes too early.
        loop.StepFrames(c.Frames - 1, c.Frame);
        EXPECT_TRUE(task.IsPending()) << c.Seconds << " s at " << c.Frame;
        loop.Step(c.Frame);
        EXPECT_TRUE(task.IsSucceeded()) << c.Seconds << " s at " << c.Frame;
    }
}

TEST(Task, WaitUntilIsTestedOncePerUpdatePhaseStartingWithTheNextOne) {
    TestLoop loop;
    int tests = 0;
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] {
            ++tests;
            return tests == 3;
        });
    };
    auto task = body();
    EXPECT_EQ(tests, 0) << "not tested at the call";
    loop.Step();
    EXPECT_EQ(tests, 1);
    loop.StepFrames(2);
    EXPECT_EQ(tests, 3);
    EXPECT_TRUE(task.IsSucceeded());
    // Once the condition has returned true it is not called again, so the count stays at 3.
    loop.Step();
    EXPECT_EQ(tests, 3);
}

TEST(Task, WaitStartedDuringAnUpdateIsFirstTestedInTheNextFrame) {
    TestLoop loop;
    int startedAt = -1;
    int firstTestAt = -1;
    Task<> waiting;
    auto body = [&]() -> Task<> {
        co_await WaitUntil([&] {
            if (firstTestAt < 0) firstTestAt = static_cast<int>(Time::FrameCount());
            return true;
        });
    };
    auto hook = loop.Loop().AddHook(LoopStage::Update, PlayerLoop::ComponentOrder, [&] {
        // The hook runs in each of the three frames, but the wait has to be started just once.
        if (startedAt >= 0) return;
        startedAt = static_cast<int>(Time::FrameCount());
        // The wait begins while the Update stage is already running. Its condition is true from
        // the start, so the frame of its first test shows whether the running stage still picked
        // it up.
        waiting = body();
    });
    loop.StepFrames(3);
    loop.Loop().RemoveHook(hook);
    EXPECT_EQ(firstTestAt, startedAt + 1);
}

TEST(Task, WhenAllFaultsWithTheFailingMemberAfterAllComplete) {
    TestLoop loop;
    int reached = 0;
    // The second member fails on frame 1, but the combined task holds that failure back until the
    // first member finishes on frame 3.
    auto all = WhenAll(std::vector<Task<>>{CountFrames(3, reached), FailAfterFrames(1, "member failed")});
    loop.StepFrames(2);
    EXPECT_TRUE(all.IsPending()) << "waits for every member";
    loop.Step();
    ASSERT_TRUE(all.IsFaulted());
    EXPECT_EQ(UnobservedTaskFailures::Describe(all.Exception()), "member failed");
    EXPECT_EQ(reached, 3);
}

TEST(Task, WhenAllOfValuesKeepsTheirOrder) {
    TestLoop loop;
    auto later = []() -> Task<int> {
        co_await NextFrame();
        co_return 2;
    };
    // The first member finishes a frame after the second. The results follow the places in the
    // vector, hence 2 before 1.
    auto all = WhenAll(std::vector<Task<int>>{later(), Immediate(1)});
    loop.Step();
    ASSERT_TRUE(all.IsSucceeded());
    EXPECT_EQ(all.Result(), (std::vector<int>{2, 1}));
}

TEST(Task, WhenAnyGivesTheFirstToCompleteAndRethrowsItsFailure) {
    TestLoop loop;
    UnobservedTaskFailuresRecorder recorder;
    int reached = 0;
    // The result is the index of the winner: the member of two frames stands in place 1.
    auto any = WhenAny(std::vector<Task<>>{CountFrames(5, reached), CountFrames(2, reached)});
    loop.StepFrames(2);
    ASSERT_TRUE(any.IsSucceeded());
    EXPECT_EQ(any.Result(), 1u);

    auto failing = WhenAny(std::vector<Task<>>{CountFrames(5, reached), FailAfterFrames(1, "first failed")});
    loop.Step();
    ASSERT_TRUE(failing.IsFaulted());
    EXPECT_EQ(UnobservedTaskFailures::Describe(failing.Exception()), "first failed");
    // The losing waits of both groups run on to their end. The failure was passed on through the
    // combined task, so it counts as observed and the recorder stays empty.
    loop.StepFrames(5);
    EXPECT_TRUE(recorder.Messages.empty());
}

TEST(Task, WhenAllWithACanceledTokenEndsCanceledInTheNextUpdate) {
    TestLoop loop;
    CancellationTokenSource source;
    int reached = 0;
    // The member itself has no token, so the cancellation ends the combined wait and not the
    // member.
    auto all = WhenAll(std::vector<Task<>>{CountFrames(10, reached)}, source.Token());
    source.Cancel();
    EXPECT_TRUE(all.IsPending());
    loop.Step();
    EXPECT_TRUE(all.IsCanceled());
}

TEST(Task, UnobservedFailureReachesTheHandlerOnceAndCancellationNever) {
    TestLoop loop;
    UnobservedTaskFailuresRecorder recorder;
    FailAfterFrames(1, "forgotten").Forget();
    { auto dropped = FailAfterFrames(1, "dropped"); }
    CancellationTokenSource source;
    [](CancellationToken token) -> Task<> { co_await Delay(5.0, token); }(source.Token()).Forget();
    // The forgotten delay ends canceled. That is no failure, so the messages hold just the two
    // real ones, in the order in which their tasks were started.
    source.Cancel();
    loop.StepFrames(3);
    EXPECT_EQ(recorder.Messages, (std::vector<std::string>{"forgotten", "dropped"}));

    // Awaited failures are observed and never reported.
    auto observer = []() -> Task<> {
        try {
            co_await FailAfterFrames(1, "awaited");
        } catch (const std::runtime_error&) {
        }
    }();
    loop.StepFrames(2);
    EXPECT_EQ(recorder.Messages.size(), 2u);
}

TEST(Task, CompletionSourceFromIoResumesInTheUpdatePhase) {
    TestLoop loop;
    TaskCompletionSource<int> source;
    LoopStage resumedIn = LoopStage::Idle;
    auto body = [&]() -> Task<int> {
        const int value = co_await source.GetTask();
        resumedIn = PlayerLoop::Current().Stage();
        co_return value;
    };
    auto task = body();
    // The handler owns a copy of the source, and completing the copy completes the task that the
    // body awaits. The result is set from the loop's io work, yet the body resumes in the Update
    // phase.
    boost::asio::post(loop.Io(), [source]() mutable { source.TrySetResult(5); });
    loop.Step();
    EXPECT_EQ(resumedIn, LoopStage::Update);
    EXPECT_EQ(task.Result(), 5);
}

TEST(Task, AbandonedCompletionSourceCancelsItsTask) {
    TestLoop loop;
    Task<> task;
    {
        // The last source goes at the closing brace without having set a result. Its task is
        // canceled there, and the awaiting one with it, before the loop takes a step.
        TaskCompletionSource<> source;
        task = [](Task<> inner) -> Task<> { co_await inner; }(source.GetTask());
    }
    EXPECT_TRUE(task.IsCanceled());
}

TEST(Task, ShutdownUnwindsPendingTasksWithoutLeaks) {
    // Declared outside the block because the coroutine writes to it while the loop is being
    // destroyed.
    bool unwound = false;
    {
        TestLoop loop;
        [](bool& flag) -> Task<> {
            try {
                // Destroying the loop makes this wait throw, so the catch block and the
                // destructors of a forgotten coroutine still run.
                co_await Delay(100.0);
            } catch (const OperationCanceledException&) {
                flag = true;
            }
        }(unwound).Forget();
        loop.Step();
    }
    EXPECT_TRUE(unwound);
}

TEST(Task, FixedUpdateWaitsRunInFixedSteps) {
    TestLoop loop;
    int fixedSteps = 0;
    auto body = [&]() -> Task<> {
        // The waits end per fixed step and not per frame: one in the first frame and two in the
        // second.
        for (int i = 0; i < 3; ++i) {
            co_await WaitForFixedUpdate();
            ++fixedSteps;
        }
    };
    auto task = body();
    loop.Step(0.02);
    loop.Step(0.04);  // two fixed steps in one frame
    EXPECT_EQ(fixedSteps, 3);
    EXPECT_TRUE(task.IsSucceeded());
}

TEST(CancellationToken, DisposedSourceRefusesCancelButTokensKeepAnswering) {
    auto source = std::make_unique<CancellationTokenSource>();
    auto token = source->Token();
    source->Cancel();
    // The token handed out earlier keeps the canceled state after its source is disposed, whereas
    // canceling again or asking for a new token throws.
    source->Dispose();
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(source->Cancel(), ObjectDisposedException);
    EXPECT_THROW((void)source->Token(), ObjectDisposedException);
}

TEST(CancellationToken, LinkedSourceCancelsWithAnyParentAndCallbacksRunInsideCancel) {
    CancellationTokenSource first;
    CancellationTokenSource second;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource({first.Token(), second.Token()});
    int calls = 0;
    auto registration = linked->Token().Register([&] { ++calls; });
    second.Cancel();
    EXPECT_TRUE(linked->IsCancellationRequested());
    EXPECT_EQ(calls, 1);
    bool late = false;
    // The registration comes after the cancellation, so the callback runs inside Register.
    linked->Token().Register([&] { late = true; });
    EXPECT_TRUE(late) << "registering on a canceled token runs at once";
    // Cancellation passes from a parent to the linked source and not across to the other parent.
    EXPECT_FALSE(first.IsCancellationRequested());
}
