/*
 * Sets the static state behind Application, Screen, SystemInfo and Input, then checks what reads
 * back from it. That state outlives a test body, so the fixture resets all four classes after each
 * test. Events are checked through subscribers that collect values in locals, and key edges
 * through a hook that samples Input while the loop is stepped.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/Input.h"
#include "platform/app/Screen.h"
#include "platform/app/SystemInfo.h"
#include "platform/loop/TestLoop.h"
#include "support/TempDirectory.h"

using namespace VMR::Platform;

namespace {
class AppFixture : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so loop still exists during the resets.
    void TearDown() override {
        Application::Reset();
        Screen::Reset();
        SystemInfo::Reset();
        Input::Reset();
    }
    TestLoop loop;
};
}  // namespace

TEST_F(AppFixture, DataFoldersFromTheCommandLine) {
    TempDirectory folder;
    // Composes a path without creating the folder, which the exists check below relies on.
    const std::string data = (folder.Path() / "data").string();
    const std::string readOnly = folder.Path().string();
    EXPECT_TRUE(Application::ParseCommandLine({"--data-dir", data, "--read-only-dir", readOnly}));
    EXPECT_EQ(Application::PersistentDataPath(), data);
    EXPECT_EQ(Application::ReadOnlyDataPath(), readOnly);
    EXPECT_FALSE(std::filesystem::exists(data)) << "the data folder is made by the run, not by reading its name";

    // Every refusal leaves both folders as they were.
    const std::vector<std::vector<std::string>> refused = {
        {"--data-dir"},
        {"--data-dir", ""},
        {"--data-dir", "/elsewhere", "--other"},
        {"client", "--data-dir", "/elsewhere"},
        {"--data-dir", "/elsewhere", "--read-only-dir", (folder.Path() / "missing").string()},
        {"--data-dir", "/a", "--data-dir", "/b"},
    };
    // The cases are a missing value, an empty value, an unknown option, a stray leading word, a
    // read-only folder that does not exist, and a repeated option. The third and fifth begin with
    // a usable --data-dir, so storing values while still parsing would leave /elsewhere behind.
    for (const auto& arguments : refused) {
        EXPECT_FALSE(Application::ParseCommandLine(arguments)) << arguments.back();
        EXPECT_EQ(Application::PersistentDataPath(), data) << arguments.back();
        EXPECT_EQ(Application::ReadOnlyDataPath(), readOnly) << arguments.back();
    }
}

TEST_F(AppFixture, FocusPauseAndQuitEvents) {
    std::vector<bool> focus, pause;
    int quitting = 0;
    auto a = Application::FocusChangedRx().Subscribe([&](const bool& v) { focus.push_back(v); });
    auto b = Application::PauseChangedRx().Subscribe([&](const bool& v) { pause.push_back(v); });
    auto c = Application::QuittingRx().Subscribe([&](const Unit&) { ++quitting; });
    // The repeated false is no change and must stay silent, so three calls give {false, true}. The
    // first false is delivered, which means focus starts out as true.
    Application::SetFocused(false);
    Application::SetFocused(false);
    Application::SetFocused(true);
    Application::SetPaused(true);
    Application::Quit();
    Application::Quit();
    EXPECT_EQ(focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(pause, (std::vector<bool>{true}));
    EXPECT_EQ(quitting, 1);
    // Nothing here hands loop to Application, yet Quit has to reach it as well as the subscribers.
    EXPECT_TRUE(loop.Loop().QuitRequested());
    // The callbacks refer to locals of this body, and TearDown runs after those are gone, so the
    // subscriptions end here.
    a.Dispose();
    b.Dispose();
    c.Dispose();

    Application::SetPlatform(PlatformKind::Tablet);
    EXPECT_TRUE(Application::IsMobilePlatform());
    Application::SetClipboard("code-123");
    EXPECT_EQ(Application::Clipboard(), "code-123");
}

TEST_F(AppFixture, ScreenAndSystemFactsAreSettable) {
    Screen::SetSize(1080, 2400);
    // With no safe area set, the whole screen counts as safe.
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 2400));
    Screen::SetSafeArea(Rect(0, 80, 1080, 2240));
    // YMax is y plus height: 80 + 2240 = 2320.
    EXPECT_EQ(Screen::SafeArea().YMax(), 2320.0f);
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
    EXPECT_EQ(Screen::CurrentResolution(), (Resolution{1280, 720, 60}));
    EXPECT_FALSE(Screen::FullScreen());
    // A zero width is refused, so the width stays at the earlier 1280.
    Screen::SetResolution(0, 720, FullScreenMode::ExclusiveFullScreen);
    EXPECT_EQ(Screen::Width(), 1280);

    EXPECT_FALSE(SystemInfo::OperatingSystem().empty());
    SystemInfo::Facts facts;
    facts.DeviceModel = "Phone 12";
    facts.BatteryLevel = 0.25f;
    SystemInfo::Set(facts);
    EXPECT_EQ(SystemInfo::DeviceModel(), "Phone 12");
    EXPECT_EQ(SystemInfo::BatteryLevel(), 0.25f);
}

TEST_F(AppFixture, KeysReadDownHeldAndUpFrameByFrame) {
    struct Reading {
        bool down, held, up;
        bool operator==(const Reading&) const = default;
    };
    std::vector<Reading> readings;
    // Sampling inside the Update stage records what per-frame code would see. The lambda writes to
    // a local, so the hook must be removed before this body ends.
    const auto hook = loop.Loop().AddHook(LoopStage::Update, 0, [&] {
        readings.push_back({Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space),
                            Input::GetKeyUp(KeyCode::Space)});
    });
    Input::PressKey(KeyCode::Space);
    loop.StepFrames(2);
    Input::ReleaseKey(KeyCode::Space);
    loop.StepFrames(2);
    Input::PressKey(KeyCode::Space);  // a tap between two frames
    Input::ReleaseKey(KeyCode::Space);
    // Press and release both came before this frame, so it reports down and up together with held
    // false. Looking at the held state alone would miss the tap.
    loop.Step();
    loop.Loop().RemoveHook(hook);
    EXPECT_EQ(readings, (std::vector<Reading>{{true, true, false},
                                              {false, true, false},
                                              {false, false, true},
                                              {false, false, false},
                                              {true, false, true}}));

    Input::SetMouseButton(0, true);
    loop.Step();
    // Read after Step has returned, so the down edge must last beyond the frame itself.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_FALSE(Input::GetMouseButton(1));
    Input::SetMousePosition({10, 20, 0});
    EXPECT_EQ(Input::MousePosition().y, 20.0f);
    // Gyro gives access to the stored state: the next call reads the attitude written here.
    Input::Gyro().attitude = Quaternion::Euler(0, 30, 0);
    EXPECT_NEAR(Input::Gyro().attitude.EulerAngles().y, 30.0f, 1e-3f);
}
