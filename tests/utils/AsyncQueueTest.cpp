/*
 * Drives a queue that hands its items one at a time to an asynchronous worker, with frames
 * advanced by hand through TestLoop. Enqueue starts a drain when none is running, and that drain
 * goes on until the queue is empty, its token is cancelled or the worker fails. RecordingWorker
 * logs starts and ends and keeps the tokens it receives, so a test can tell which drain handled an
 * item. Clear, Dispose, failure and destruction are tried while an item is still in progress.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "utils/AsyncQueue.h"
#include "utils/UtilsTestSupport.h"

using namespace VMR::Platform;
using VMR::Core::Utils::AsyncQueue;

namespace {

// Collects the text of task failures nobody awaited. The handler is global and captures this, so
// the destructor has to remove it before Messages goes away.
class UnobservedRecorder {
public:
    UnobservedRecorder() {
        UnobservedTaskFailures::SetHandler([this](std::exception_ptr error) {
            Messages.push_back(UnobservedTaskFailures::Describe(error));
        });
    }
    ~UnobservedRecorder() { UnobservedTaskFailures::SetHandler(nullptr); }
    std::vector<std::string> Messages;
};

// A worker that takes `Frames` frames per item and writes what it does to `Log`.
class RecordingWorker {
public:
    int Frames = 2;
    bool ObserveToken = true;
    // Item whose handling throws after the delay; -1 matches none of the items used here.
    int FailOn = -1;
    std::vector<std::string> Log;
    // One token per started item, in start order. Comparing two of them shows whether the items
    // came from the same drain.
    std::vector<CancellationToken> Tokens;

    // Logs the start and stores the token before the first suspension, so both are visible as soon
    // as the caller gets its task back. A cancelled wait or a failure leaves a "start" without its
    // "end".
    Task<> Handle(int item, CancellationToken token) {
        Log.push_back("start " + std::to_string(item));
        Tokens.push_back(token);
        // A conditional inside the co_await expression trips a compiler bug that destroys the temporary twice.
        CancellationToken waitToken = ObserveToken ? token : CancellationToken::None();
        co_await DelayFrame(Frames, waitToken);
        if (item == FailOn) throw std::runtime_error("worker failed on " + std::to_string(item));
        Log.push_back("end " + std::to_string(item));
    }

    // The returned function captures this, so the worker has to outlive each run the queue may
    // still start; the tests declare it before the queue.
    AsyncQueue<int>::Treatment AsTreatment() {
        return [this](int item, CancellationToken token) { return Handle(item, token); };
    }
};

using Lines = std::vector<std::string>;

}  // namespace

TEST(AsyncQueue, ItemsEnqueuedWhileTheFirstRuns_AreHandledInOrderByOneDrain) {
    TestLoop loop;
    RecordingWorker worker;
    AsyncQueue<int> queue(worker.AsTreatment());
    // No container exists until something has been enqueued, so a reader of Queue() has to expect
    // null.
    EXPECT_EQ(queue.Queue(), nullptr);

    queue.Enqueue(1);
    // The drain starts inside Enqueue.
    EXPECT_EQ(worker.Log, (Lines{"start 1"}));
    EXPECT_TRUE(queue.IsPending());
    queue.Enqueue(2);
    queue.Enqueue(3);
    queue.Enqueue(4);
    // The item being handled has already left the queue: four were enqueued, one runs, three are
    // counted.
    EXPECT_EQ(queue.Count(), 3);
    ASSERT_NE(queue.Queue(), nullptr);
    EXPECT_EQ(std::vector<int>(queue.Queue()->begin(), queue.Queue()->end()), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(worker.Log, (Lines{"start 1"}));

    ASSERT_TRUE(loop.RunUntil([&] { return !queue.IsPending(); }, 100));
    EXPECT_EQ(worker.Log, (Lines{"start 1", "end 1", "start 2", "end 2", "start 3", "end 3", "start 4", "end 4"}));
    EXPECT_EQ(queue.Count(), 0);
    ASSERT_EQ(worker.Tokens.size(), 4u);
    // A drain passes one token to all its items. Four equal tokens show that no second drain with
    // a source of its own took part.
    for (const auto& token : worker.Tokens) EXPECT_TRUE(token == worker.Tokens.front());
}

TEST(AsyncQueue, SynchronousWorker_EmptiesTheQueueInsideEnqueue) {
    TestLoop loop;
    std::vector<int> handled;
    // Finishes without suspending, so each Enqueue runs its drain to the end before returning and
    // the next one has to start a new drain.
    AsyncQueue<int> queue([&handled](int item, CancellationToken) -> Task<> {
        handled.push_back(item);
        co_return;
    });
    for (int item : {1, 2, 3}) {
        queue.Enqueue(item);
        EXPECT_EQ(queue.Count(), 0);
        EXPECT_FALSE(queue.IsPending());
    }
    EXPECT_EQ(handled, (std::vector<int>{1, 2, 3}));
}

TEST(AsyncQueue, WorkerEnqueuingOnItsOwnQueue_DoesNotStartASecondDrain) {
    TestLoop loop;
    std::vector<std::string> log;
    std::unique_ptr<AsyncQueue<int>> queue;
    // The worker refers to the queue that owns it. The pointer is therefore declared first and
    // captured by reference, and it is filled before the first Enqueue calls the worker.
    queue = std::make_unique<AsyncQueue<int>>([&](int item, CancellationToken) -> Task<> {
        log.push_back("begin " + std::to_string(item));
        // Runs inside the drain of item 1, so item 2 is left to that same drain and "finish 1"
        // comes before "begin 2".
        if (item == 1) queue->Enqueue(2);
        log.push_back("finish " + std::to_string(item));
        co_return;
    });
    queue->Enqueue(1);
    EXPECT_EQ(log, (Lines{"begin 1", "finish 1", "begin 2", "finish 2"}));
    EXPECT_FALSE(queue->IsPending());

    // The same from the first call of an asynchronous worker: item 2 waits for item 1.
    RecordingWorker inner;
    std::unique_ptr<AsyncQueue<int>> asyncQueue;
    asyncQueue = std::make_unique<AsyncQueue<int>>([&](int item, CancellationToken token) {
        // Here the worker has not yet returned a task to wait for. The queue must already count as
        // busy, otherwise a nested drain would log "start 2" before "start 1".
        if (item == 1) asyncQueue->Enqueue(2);
        return inner.Handle(item, token);
    });
    asyncQueue->Enqueue(1);
    EXPECT_EQ(inner.Log, (Lines{"start 1"}));
    ASSERT_TRUE(loop.RunUntil([&] { return !asyncQueue->IsPending(); }, 100));
    EXPECT_EQ(inner.Log, (Lines{"start 1", "end 1", "start 2", "end 2"}));
}

TEST(AsyncQueue, ClearWhileWorkerObservesToken_EndsTheDrainAndTheNextEnqueueStartsAFreshOne) {
    TestLoop loop;
    RecordingWorker worker;
    AsyncQueue<int> queue(worker.AsTreatment());
    queue.Enqueue(1);
    queue.Enqueue(2);
    queue.Enqueue(3);
    // One frame of the two the worker waits for, so Clear finds item 1 suspended in its delay.
    loop.Step();

    queue.Clear();
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_TRUE(worker.Tokens.front().IsCancellationRequested());
    // The delay notices the cancelled token on this frame. Item 1 never logs its end, and the
    // drain is over.
    loop.Step();
    EXPECT_FALSE(queue.IsPending());
    EXPECT_EQ(worker.Log, (Lines{"start 1"}));

    queue.Enqueue(4);
    EXPECT_TRUE(queue.IsPending());
    ASSERT_EQ(worker.Tokens.size(), 2u);
    // The cancelled source is not reused. With the old token, item 4 would be cancelled from the
    // start.
    EXPECT_FALSE(worker.Tokens[1] == worker.Tokens[0]);
    EXPECT_FALSE(worker.Tokens[1].IsCancellationRequested());
    ASSERT_TRUE(loop.RunUntil([&] { return !queue.IsPending(); }, 100));
    EXPECT_EQ(worker.Log, (Lines{"start 1", "start 4", "end 4"}));
}

TEST(AsyncQueue, ClearWhileWorkerIgnoresToken_DropsTheNextItemAndLeavesTheRestWaiting) {
    TestLoop loop;
    RecordingWorker worker;
    worker.ObserveToken = false;
    // Long enough for item 1 to be still running when Clear and the two later Enqueue calls
    // happen.
    worker.Frames = 3;
    AsyncQueue<int> queue(worker.AsTreatment());
    queue.Enqueue(1);
    loop.Step();
    queue.Clear();

    // The old drain still runs: new items must not start a second one.
    queue.Enqueue(2);
    queue.Enqueue(3);
    EXPECT_TRUE(queue.IsPending());
    EXPECT_EQ(worker.Log, (Lines{"start 1"}));
    EXPECT_EQ(queue.Count(), 2);

    ASSERT_TRUE(loop.RunUntil([&] { return !queue.IsPending(); }, 100));
    // The old drain took 2, found its token cancelled and dropped it.
    EXPECT_EQ(worker.Log, (Lines{"start 1", "end 1"}));
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(queue.Queue()->front(), 3);

    // The fresh drain begins at the front, so the leftover 3 is handled before the new 4.
    queue.Enqueue(4);
    ASSERT_TRUE(loop.RunUntil([&] { return !queue.IsPending(); }, 100));
    EXPECT_EQ(worker.Log, (Lines{"start 1", "end 1", "start 3", "end 3", "start 4", "end 4"}));
    EXPECT_FALSE(worker.Tokens.back().IsCancellationRequested());
}

TEST(AsyncQueue, WorkerFailingOnTheSecondOfThree_LeavesTheThirdQueuedUntilTheNextEnqueue) {
    // Declared before the loop and so destroyed after it, which keeps the handler in place while
    // the loop is torn down.
    UnobservedRecorder unobserved;
    TestLoop loop;
    RecordingWorker worker;
    worker.FailOn = 2;
    AsyncQueue<int> queue(worker.AsTreatment());
    queue.Enqueue(1);
    queue.Enqueue(2);
    queue.Enqueue(3);

    ASSERT_TRUE(loop.RunUntil([&] { return !queue.IsPending(); }, 100));
    EXPECT_EQ(worker.Log, (Lines{"start 1", "end 1", "start 2"}));
    EXPECT_EQ(queue.Count(), 1);
    // Passing frames do not restart a failed drain; item 3 stays until another Enqueue.
    loop.StepFrames(5);
    EXPECT_EQ(queue.Count(), 1);

    queue.Enqueue(4);
    ASSERT_TRUE(loop.RunUntil([&] { return !queue.IsPending(); }, 100));
    EXPECT_EQ(worker.Log, (Lines{"start 1", "end 1", "start 2", "start 3", "end 3", "start 4", "end 4"}));
    // Nobody awaited the failed drain: its failure went to the unobserved report, once.
    EXPECT_EQ(unobserved.Messages, (Lines{"worker failed on 2"}));
}

TEST(AsyncQueue, AbsentWorker_LogsOnceAndKeepsNothing) {
    VMR::Tests::LoggedFolder log(true);
    TestLoop loop;
    AsyncQueue<int> queue(nullptr);
    queue.Enqueue(1);
    queue.Enqueue(2);
    EXPECT_EQ(queue.Count(), 0);
    EXPECT_FALSE(queue.IsPending());
    // Two calls of Enqueue on the queue, yet a single console line in all.
    ASSERT_EQ(log.Console.size(), 1u);
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Console[0].find("AsyncQueue | Given treatment function is null!"), std::string::npos);
}

TEST(AsyncQueue, DisposeCancelsTheDrainAndLaterEnqueuesAreLoggedNoOps) {
    VMR::Tests::LoggedFolder log(true);
    TestLoop loop;
    RecordingWorker worker;
    AsyncQueue<int> queue(worker.AsTreatment());
    queue.Enqueue(1);
    queue.Enqueue(2);
    loop.Step();

    queue.Dispose();
    EXPECT_TRUE(worker.Tokens.front().IsCancellationRequested());
    loop.StepFrames(3);
    EXPECT_FALSE(queue.IsPending());
    // Unlike Clear, the waiting item stays.
    EXPECT_EQ(queue.Count(), 1);

    queue.Enqueue(3);
    loop.StepFrames(3);
    EXPECT_EQ(queue.Count(), 1);
    EXPECT_EQ(worker.Log, (Lines{"start 1"}));
    ASSERT_EQ(log.Console.size(), 1u);
    // rfind with position 0 can match at the very start alone, so this tests the prefix of the
    // line.
    EXPECT_EQ(log.Console[0].rfind("[w] ", 0), 0u);
    EXPECT_NE(log.Console[0].find("AsyncQueue | "), std::string::npos);
}

TEST(AsyncQueue, QueueDestroyedWhileItsWorkerIgnoresTheToken_StopsFeedingTheWorker) {
    TestLoop loop;
    RecordingWorker worker;
    worker.ObserveToken = false;
    auto queue = std::make_unique<AsyncQueue<int>>(worker.AsTreatment());
    queue->Enqueue(1);
    queue->Enqueue(2);
    loop.Step();
    // Item 1 is suspended at this point and finishes later without its queue. The drain must then
    // stop instead of reaching into the destroyed queue for item 2.
    queue.reset();
    loop.StepFrames(5);
    EXPECT_EQ(worker.Log, (Lines{"start 1", "end 1"}));
}
