#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "platform/io/FileWorker.h"
#include "platform/loop/TestLoop.h"

using namespace VMR::Platform;

namespace {

// The child is this program started again: both sides name the file after the parent's process.
std::filesystem::path SavedPath(pid_t parent) {
    return std::filesystem::temp_directory_path() / ("vmr-file-worker-" + std::to_string(parent) + ".json");
}

int ThreadCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++count;
    return count;
}

// Runs in a fresh child: a slow write is given, then the program exits at once.
[[noreturn]] void ExitWhileAWriteRuns() {
    // Registered before the worker exists, so it runs after the worker's own exit step: it reports how many
    // threads are left for the leak checker that comes next.
    std::atexit([] { ::_exit(10 + ThreadCount()); });
    TestLoop loop;
    auto write = FileWorker::RunAsync<bool>([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::ofstream(SavedPath(::getppid())) << "saved";
        return true;
    });
    std::exit(0);
}

// Each of `count` jobs arrives and waits for the others, at most a few seconds: true when all were in at once.
class Meeting {
public:
    explicit Meeting(int count) : _count(count) {}
    bool Arrive() {
        std::unique_lock lock(_mutex);
        ++_arrived;
        _all.notify_all();
        return _all.wait_for(lock, std::chrono::seconds(5), [&] { return _arrived >= _count; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _all;
    int _count;
    int _arrived = 0;
};

// Runs in a fresh child: reads that keep several worker threads busy, then the program exits at once.
[[noreturn]] void ExitWhileReadsRun() {
    std::atexit([] { ::_exit(10 + ThreadCount()); });
    TestLoop loop;
    static Meeting meeting(3);
    for (int i = 0; i < 3; ++i) {
        auto read = FileWorker::ReadAsync<bool>([] { return meeting.Arrive(); });
    }
    std::exit(0);
}

TEST(FileWorkerTest, AWriteGivenBeforeTheExitLands_ThenOnlyTheMainThreadIsLeft) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto saved = SavedPath(::getpid());
    std::filesystem::remove(saved);
    EXPECT_EXIT(ExitWhileAWriteRuns(), testing::ExitedWithCode(11), "");
    std::string text;
    {
        std::ifstream file(saved);
        text.assign(std::istreambuf_iterator<char>(file), {});
    }
    std::filesystem::remove(saved);
    EXPECT_EQ(text, "saved");
}

TEST(FileWorkerTest, ReadsRunningOnSeveralThreadsAtTheExit_OnlyTheMainThreadIsLeft) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWhileReadsRun(), testing::ExitedWithCode(11), "");
}

TEST(FileWorkerTest, ReadsGivenTogetherRunAtOnceAndAreDoneByTheNextFrame) {
    TestLoop loop;
    Meeting meeting(3);
    std::vector<Task<bool>> reads;
    for (int i = 0; i < 3; ++i) reads.push_back(FileWorker::ReadAsync<bool>([&meeting] { return meeting.Arrive(); }));
    loop.Step();
    for (auto& read : reads) {
        ASSERT_TRUE(read.IsSucceeded());
        EXPECT_TRUE(read.Result()) << "a read waited for another instead of running beside it";
    }
}

// A job given with RunAsync starts once every job given before it has ended, and what comes after it
// starts once it has ended: a read given after a write sees it, one given before never does.
TEST(FileWorkerTest, AJobGivenToRunAloneNeverOverlapsAnotherAndNothingOvertakesIt) {
    struct Span {
        int Start = -1;
        int End = -1;
    };
    struct Case {
        const char* Name;
        std::vector<bool> Alone;
    };
    const Case cases[] = {
        {"a write between reads", {false, false, true, false, false}},
        {"writes in a row among reads", {false, true, true, false, true, false}},
        {"a write first", {true, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TestLoop loop;
        std::mutex mutex;
        int tick = 0;
        std::vector<Span> spans(c.Alone.size());
        std::vector<Task<int>> jobs;
        for (size_t i = 0; i < c.Alone.size(); ++i) {
            std::function<int()> work = [&, i] {
                {
                    std::lock_guard lock(mutex);
                    spans[i].Start = tick++;
                }
                // Long enough for a job wrongly let in beside this one to start meanwhile.
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
                std::lock_guard lock(mutex);
                spans[i].End = tick++;
                return static_cast<int>(i);
            };
            jobs.push_back(c.Alone[i] ? FileWorker::RunAsync<int>(std::move(work)) : FileWorker::ReadAsync<int>(std::move(work)));
        }
        loop.Step();
        for (size_t i = 0; i < jobs.size(); ++i) {
            ASSERT_TRUE(jobs[i].IsSucceeded());
            EXPECT_EQ(jobs[i].Result(), static_cast<int>(i));
            if (!c.Alone[i]) continue;
            for (size_t other = 0; other < spans.size(); ++other) {
                if (other < i) EXPECT_LT(spans[other].End, spans[i].Start) << "job " << other << " still ran when job " << i << " started";
                if (other > i) EXPECT_GT(spans[other].Start, spans[i].End) << "job " << other << " started before job " << i << " ended";
            }
        }
    }
}

}  // namespace

namespace {

// Holds a job until the test lets it go; shared with the job, so it outlives a test that ends early.
class Gate {
public:
    void Open() {
        {
            std::lock_guard lock(_mutex);
            _open = true;
        }
        _opened.notify_all();
    }
    void Wait() {
        std::unique_lock lock(_mutex);
        _opened.wait(lock, [&] { return _open; });
    }
    // False when it was not opened within `timeout`.
    bool WaitFor(std::chrono::milliseconds timeout) {
        std::unique_lock lock(_mutex);
        return _opened.wait_for(lock, timeout, [&] { return _open; });
    }

private:
    std::mutex _mutex;
    std::condition_variable _opened;
    bool _open = false;
};

std::vector<int> Counted(int count) {
    std::vector<int> values(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) values[static_cast<size_t>(i)] = i;
    return values;
}

}  // namespace

// A taker that comes while the job still runs waits for it and gets the whole result, never a part of it;
// one that comes after it ended has it at once, without a frame's wait.
TEST(FileWorkerTest, AStartedJobIsTakenWholeWhetherItEndedOrNot) {
    TestLoop loop;
    auto gate = std::make_shared<Gate>();
    auto running = FileWorker::Start<std::vector<int>>([gate] {
        gate->Wait();
        return Counted(10000);
    });
    EXPECT_FALSE(running.IsDone());
    auto early = running.TakeAsync();
    EXPECT_FALSE(running.IsValid()) << "a job is taken once";
    EXPECT_TRUE(early.IsPending());
    gate->Open();
    loop.Step();
    ASSERT_TRUE(early.IsSucceeded());
    EXPECT_EQ(early.Result(), Counted(10000));

    auto ended = FileWorker::Start<std::vector<int>>([] { return Counted(3); });
    ASSERT_TRUE(FileWorker::WaitForIdle(std::chrono::seconds(10)));
    EXPECT_TRUE(ended.IsDone());
    auto late = ended.TakeAsync();
    ASSERT_TRUE(late.IsSucceeded());
    EXPECT_EQ(late.Result(), Counted(3));
}

// Before the loop runs (the start's records), a started job still runs on a worker thread, and taking it
// blocks until it has ended.
TEST(FileWorkerTest, AJobStartedWithoutALoopRunsOnAWorkerAndIsTakenByBlocking) {
    ASSERT_EQ(PlayerLoop::TryCurrent(), nullptr);
    const auto caller = std::this_thread::get_id();
    auto gate = std::make_shared<Gate>();
    auto job = FileWorker::Start<bool>([gate, caller] {
        gate->Wait();
        return std::this_thread::get_id() != caller;
    });
    std::thread opener([gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        gate->Open();
    });
    EXPECT_TRUE(job.Take()) << "the job ran on the caller's thread";
    opener.join();
}

// The handle's owner goes while its job runs: the job ends into its own share of the state, and the result
// goes with it instead of being kept or written into the owner.
TEST(FileWorkerTest, AJobWhoseHandleIsDroppedEndsIntoItsOwnStateAndItsResultIsFreed) {
    TestLoop loop;
    auto gate = std::make_shared<Gate>();
    std::weak_ptr<int> made;
    auto madeLock = std::make_shared<std::mutex>();
    {
        auto job = FileWorker::Start<std::shared_ptr<int>>([gate, madeLock, &made] {
            gate->Wait();
            auto value = std::make_shared<int>(7);
            std::lock_guard lock(*madeLock);
            made = value;
            return value;
        });
        EXPECT_FALSE(job.IsDone());
    }
    gate->Open();
    ASSERT_TRUE(FileWorker::WaitForIdle(std::chrono::seconds(10)));
    loop.StepFrames(2);
    std::lock_guard lock(*madeLock);
    EXPECT_TRUE(made.expired());
}

// What the job threw reaches the taker, on the loop or off it; a cancelled take ends cancelled and leaves
// the job to end on its own.
TEST(FileWorkerTest, AStartedJobsFailureReachesItsTakerAndACancelledTakeEndsCancelled) {
    auto failing = [] { return FileWorker::Start<int>([]() -> int { throw std::runtime_error("unreadable"); }); };
    auto blocking = failing();
    EXPECT_THROW(blocking.Take(), std::runtime_error);

    TestLoop loop;
    auto onLoop = failing().TakeAsync();
    loop.Step();
    ASSERT_TRUE(onLoop.IsFaulted());

    CancellationTokenSource source;
    auto gate = std::make_shared<Gate>();
    auto job = FileWorker::Start<int>([gate] {
        gate->Wait();
        return 1;
    });
    auto taking = job.TakeAsync(source.Token());
    source.Cancel();
    gate->Open();
    loop.Step();
    EXPECT_TRUE(taking.IsCanceled());

    auto ended = FileWorker::Start<int>([] { return 2; });
    ASSERT_TRUE(FileWorker::WaitForIdle(std::chrono::seconds(10)));
    CancellationTokenSource cancelled;
    cancelled.Cancel();
    EXPECT_TRUE(ended.TakeAsync(cancelled.Token()).IsCanceled());
}

// Frames beside the worker, as the executable runs them: a frame with only the job to wait for waits for
// it instead of spinning frames that move the clock on while the job still runs.
TEST(FileWorkerTest, BesideTheFrames_AFrameWithNothingButAJobToWaitForWaitsForIt) {
    TestLoop loop(TestLoop::FileWork::Beside);
    auto gate = std::make_shared<Gate>();
    auto read = FileWorker::ReadAsync<int>([gate] {
        gate->Wait();
        return 3;
    });
    std::thread opener([gate] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        gate->Open();
    });
    const auto began = std::chrono::steady_clock::now();
    EXPECT_TRUE(loop.RunUntil([&] { return read.IsCompleted(); }, 1000));
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    opener.join();
    ASSERT_TRUE(read.IsSucceeded());
    EXPECT_EQ(read.Result(), 3);
    // Each frame waited for the job's end or its own length: the clock kept within a frame or two of the
    // real time the job took.
    EXPECT_LE(loop.GetTime().UnscaledTime, waited + 2 * TestLoop::DefaultFrame);
}

// The loop serves I/O while a job runs: here the job can only end once a completion has run on the loop.
TEST(FileWorkerTest, BesideTheFrames_IoCompletesWhileAJobRuns) {
    TestLoop loop(TestLoop::FileWork::Beside);
    auto gate = std::make_shared<Gate>();
    auto read = FileWorker::ReadAsync<bool>([gate] { return gate->WaitFor(std::chrono::seconds(5)); });
    boost::asio::post(loop.Io(), [gate] { gate->Open(); });
    EXPECT_TRUE(loop.RunUntil([&] { return read.IsCompleted(); }, 100));
    ASSERT_TRUE(read.IsSucceeded());
    EXPECT_TRUE(read.Result()) << "the completion waited for the job to end";
}

// A loop gone while a job runs: the job's end wakes nothing that was freed.
TEST(FileWorkerTest, BesideTheFrames_AJobEndingAfterItsLoopWentWakesNothing) {
    auto gate = std::make_shared<Gate>();
    FileJob<int> job;
    {
        TestLoop loop(TestLoop::FileWork::Beside);
        job = FileWorker::Start<int>([gate] {
            gate->Wait();
            return 1;
        });
    }
    gate->Open();
    EXPECT_EQ(job.Take(), 1);
    ASSERT_TRUE(FileWorker::WaitForIdle(std::chrono::seconds(10)));
}
