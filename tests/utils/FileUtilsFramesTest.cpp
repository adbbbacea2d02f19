#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/io/FileWorker.h"
#include "platform/loop/TestLoop.h"
#include "platform/task/Tasks.h"
#include "utils/FileUtils.h"
#include "utils/UtilsTestSupport.h"

using VMR::Core::Utils::FileUtils;
using VMR::Platform::CancellationToken;
using VMR::Platform::CancellationTokenSource;
using VMR::Platform::FileWorker;
using VMR::Platform::Task;
using VMR::Platform::TestLoop;
using VMR::Tests::LoggedFolder;

// With a loop running, file work leaves the frame: the loop steps on and the task ends in a later frame.
TEST(FileUtilsFrames, LargeWriteCompletesOnALaterFrameWhileTheLoopSteps) {
    LoggedFolder folder;
    TestLoop loop;
    const auto path = folder.Root + "/settings/large.json";
    const std::string large(16 * 1024 * 1024, 'x');
    auto write = FileUtils::TryWriteAsync(path, large, CancellationToken::None());
    EXPECT_FALSE(write.IsCompleted()) << "the write ran inside the frame";
    // Bare frames, as the client runs them: a test step would wait for the worker.
    int frames = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!write.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        loop.Loop().RunFrame();
        ++frames;
    }
    ASSERT_TRUE(write.IsCompleted());
    EXPECT_TRUE(write.IsSucceeded());
    EXPECT_GT(frames, 1);
    EXPECT_EQ(std::filesystem::file_size(path), large.size());

    auto read = FileUtils::TryReadAsync(path, CancellationToken::None());
    EXPECT_FALSE(read.IsCompleted());
    ASSERT_TRUE(loop.RunUntil([&] { return read.IsCompleted(); }));
    EXPECT_EQ(read.Result()->size(), large.size());
    EXPECT_TRUE(folder.Console.empty());
}

TEST(FileUtilsFrames, WritesOfOnePathLandInTheOrderTheyWereAskedFor) {
    LoggedFolder folder;
    TestLoop loop;
    const auto path = folder.Root + "/order.json";
    std::vector<Task<>> writes;
    std::vector<int> finished;
    // A large first write must not be overtaken by the small ones after it.
    writes.push_back(FileUtils::TryWriteAsync(path, std::string(4 * 1024 * 1024, 'a'), CancellationToken::None()));
    for (int i = 1; i <= 20; ++i) writes.push_back(FileUtils::TryWriteAsync(path, std::to_string(i), CancellationToken::None()));
    ASSERT_TRUE(loop.RunUntil([&] {
        for (size_t i = 0; i < writes.size(); ++i)
            if (writes[i].IsCompleted() && std::find(finished.begin(), finished.end(), static_cast<int>(i)) == finished.end())
                finished.push_back(static_cast<int>(i));
        return finished.size() == writes.size();
    }));
    for (const auto& write : writes) EXPECT_TRUE(write.IsSucceeded());
    EXPECT_EQ(LoggedFolder::ReadFile(path), "20");
    EXPECT_TRUE(std::is_sorted(finished.begin(), finished.end()));
    // Nothing half-written is left beside it.
    EXPECT_EQ(LoggedFolder::Names(folder.Root), (std::vector<std::string>{"order.json"}));
}

TEST(FileUtilsFrames, StaleTemporaryBesideAPathGoesWithItsNextWrite) {
    LoggedFolder folder;
    TestLoop loop;
    const auto path = folder.Root + "/settings.json";
    const std::string stale = folder.Root + "/.settings.json.999999999-3.partial";
    LoggedFolder::WriteFile(stale, "{\"half");
    auto write = FileUtils::TryWriteAsync(path, std::string("{}"), CancellationToken::None());
    ASSERT_TRUE(loop.RunUntil([&] { return write.IsCompleted(); }));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_EQ(LoggedFolder::ReadFile(path), "{}");
}

// A shutdown waits for the worker and runs no more frames: a save given before it must have landed by then,
// whether its caller is left waiting or cancels its wait.
TEST(FileUtilsFrames, ASerializedSaveHasLandedOnceTheWorkerIsIdle_WithoutAnotherFrame) {
    struct Case {
        const char* Name;
        bool CancelAfterGiving;
    };
    for (const Case& c : {Case{"left waiting", false}, Case{"cancelled once given", true}}) {
        LoggedFolder folder;
        TestLoop loop(TestLoop::FileWork::Beside);
        const auto path = folder.Root + "/dev1/settings.json";
        CancellationTokenSource source;
        auto write = FileUtils::SerializeAndWriteAsync(path, std::map<std::string, std::string>{{"Volume", "7"}}, source.Token());
        if (c.CancelAfterGiving) source.Cancel();
        ASSERT_TRUE(FileWorker::WaitForIdle(std::chrono::seconds(30))) << c.Name;
        EXPECT_EQ(LoggedFolder::ReadFile(path), "{\n  \"Volume\": \"7\"\n}") << c.Name;
        ASSERT_TRUE(loop.RunUntil([&] { return write.IsCompleted(); })) << c.Name;
        EXPECT_EQ(write.IsCanceled(), c.CancelAfterGiving) << c.Name;
        EXPECT_TRUE(folder.Console.empty()) << c.Name;
    }
}
