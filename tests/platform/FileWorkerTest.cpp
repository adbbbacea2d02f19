#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
