/*
 * Checks that console lines are written to a log file between Open and Close, and that opening
 * again moves the earlier run's file aside.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/core/PlatformLog.h"
#include "platform/core/PlayerLog.h"
#include "support/TempDirectory.h"

using namespace VMR::Platform;

namespace {

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as written, so the comparisons hold byte for byte.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(PlayerLogTest, ConsoleLinesGoToTheFileAndTheRunBeforeIsKeptAside) {
    TempDirectory dir;
    // Lines written before the file opens reach only the console.
    PlatformLog::SetSink([](LogLevel, std::string_view) {});
    PlatformLog::Info("before");
    ASSERT_TRUE(PlayerLog::Open(dir.Path().string()));
    EXPECT_EQ(PlayerLog::Path(), (dir.Path() / "Player.log").string());
    PlatformLog::Error("first run failed");
    PlayerLog::Close();
    EXPECT_EQ(ReadText(dir.Path() / "Player.log"), "[e] first run failed\n");

    ASSERT_TRUE(PlayerLog::Open(dir.Path().string()));
    PlatformLog::Warning("second run");
    PlayerLog::Close();
    // Written after Close, so it must be missing from the file compared below.
    PlatformLog::Info("after");
    // The sink is static and would otherwise stay in place for later tests.
    PlatformLog::SetSink(nullptr);
    EXPECT_EQ(ReadText(dir.Path() / "Player-prev.log"), "[e] first run failed\n");
    EXPECT_EQ(ReadText(dir.Path() / "Player.log"), "[w] second run\n");
    EXPECT_TRUE(PlayerLog::Path().empty());
    EXPECT_FALSE(PlayerLog::Open(""));
}

}  // namespace
