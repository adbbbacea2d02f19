#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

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

}  // namespace
