/*
 * Checks the start-up settings that the runtime parameter and framerate systems write into static
 * engine state: sleep timeout, stack traces, mipmap budget and target frame rate. Log output goes
 * through a sink into a list, so a test can also check that a line was or was not written. The
 * fixture removes the sink and resets the settings after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/Application.h"
#include "platform/app/QualitySettings.h"
#include "platform/app/Screen.h"
#include "platform/app/SystemInfo.h"
#include "platform/core/PlatformLog.h"
#include "platform/loop/TestLoop.h"
#include "systems/device/FramerateSystem.h"
#include "systems/device/RuntimeParametersSystem.h"
#include "utils/logging/Log.h"

using namespace VMR::Platform;
using VMR::Core::Systems::Device::FramerateSystem;
using VMR::Core::Systems::Device::RuntimeParametersSystem;
namespace Logging = VMR::Core::Utils::Logging;

namespace {
class RuntimeParametersSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logging::LogSettings settings;
        settings.IsEditorRun = true;
        Logging::Log::Configure(settings);
        // The sink captures this fixture and copies each line, since a string_view does not own
        // its text. TearDown must remove it, or later log calls would write into a destroyed list.
        PlatformLog::SetSink([this](LogLevel, std::string_view line) { Lines.emplace_back(line); });
    }
    void TearDown() override {
        PlatformLog::SetSink(nullptr);
        QualitySettings::Reset();
        Screen::Reset();
        SystemInfo::Reset();
        Application::Reset();
    }
    // Matches a part of a line, so anything the logger puts around the text does not matter.
    bool Logged(const std::string& text) const {
        for (const auto& line : Lines) {
            if (line.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> Lines;
};
}  // namespace

TEST_F(RuntimeParametersSystemTest, KeepsTheScreenAwakeAndTracesOrdinaryLinesOutsideLive) {
    RuntimeParametersSystem system;
    system.Initialize();
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    // The test build is a development environment: every kind of line keeps its script trace.
    for (auto type : {LogType::Log, LogType::Warning, LogType::Assert, LogType::Error, LogType::Exception}) {
        EXPECT_EQ(Application::GetStackTraceLogType(type), StackTraceLogType::ScriptOnly);
    }
    EXPECT_FALSE(Logged("Mipmaps")) << "no budget line while mipmap streaming is off";
}

TEST_F(RuntimeParametersSystemTest, MipmapBudgetIsThreeQuartersOfGraphicsMemoryRoundedDown) {
    // Starts from the current facts and changes the memory size alone. 4095 * 0.75 = 3071.25,
    // which must become the whole number 3071 in both the setting and the log line.
    auto facts = SystemInfo::Get();
    facts.GraphicsMemorySizeMb = 4095;
    SystemInfo::Set(facts);
    QualitySettings::SetStreamingMipmapsActive(true);
    RuntimeParametersSystem system;
    system.SetMipStreaming();
    EXPECT_EQ(QualitySettings::StreamingMipmapsMemoryBudget(), 3071.0f);
    EXPECT_TRUE(Logged("RuntimeParametersSystem | Set the Mipmaps Memory Budget to: 3071 MB"));
}

TEST(FramerateSystem, HoldsThirtyFramesPerSecondOnTheRunningLoop) {
    TestLoop loop;
    FramerateSystem system;
    system.Initialize();
    EXPECT_EQ(Application::TargetFrameRate(), 30);
    EXPECT_EQ(loop.Loop().TargetFrameRate(), 30.0);
    // This test has no fixture, so it must reset the application's frame rate itself.
    Application::Reset();
}
