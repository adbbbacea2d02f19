/*
 * Presses the cheat keys one after another in a navigation shell and checks which scene is current
 * and how deep the stack is after each.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/LogCapture.h"
#include "platform/app/Input.h"
#include "platform/loop/TestLoop.h"
#include "shell/NavigationWorld.h"
#include "shell/navigation/NavigationCheats.h"

using namespace VMR;
using namespace VMR::Platform;
using Core::Services::Navigation::NavigationCheats;

namespace {

class NavigationCheatsTest : public ::testing::Test {
protected:
    NavigationCheatsTest() {
        // Input state is static, so keys left down by another test are cleared before this one,
        // and again in the destructor for the next.
        Input::Reset();
        Shell.Container.Bind<Core::Scenes::Context::Popup::PopupService>().To<Tests::RecordingPopupService>().AlsoAs<VMR::Core::Services::Prompt::IPopupPresenter>();
        Shell.Container.BindInterfacesAndSelfTo<NavigationCheats>();
        Shell.Start("DashboardV2Scene");
    }
    ~NavigationCheatsTest() override { Input::Reset(); }

    // A key pressed for one frame, then the navigation left to settle.
    std::string Press(KeyCode key) {
        Input::PressKey(key);
        Loop.StepFrames(1);
        Input::ReleaseKey(key);
        // A timeout is reported here, yet the scene and depth are still returned, so the failing
        // row shows where navigation stood.
        EXPECT_TRUE(Loop.RunUntil([&] { return !Shell.Nav().IsBusy(); }, 300));
        Loop.StepFrames(2);
        return Shell.Nav().CurrentSceneName() + " " + std::to_string(Shell.Nav().StackSize());
    }

    TestLoop Loop;
    Tests::LogCapture Logs;
    Tests::NavigationWorld Shell{Loop, {"DashboardV2Scene", "AuthScene", "PlayRootScene", "CardExportScene", "VideoTests"}};
};

TEST_F(NavigationCheatsTest, KeyTable) {
    struct Case {
        KeyCode Key;
        const char* Expected;
    };
    // The rows share one shell, so their order matters: F11 at depth 3 drops to PlayRootScene at
    // depth 2, but at depth 1 it replaces the dashboard with AuthScene. F12 goes back one scene
    // and leaves a stack of depth 1 as it is.
    const std::vector<Case> cases = {
        {KeyCode::F2, "PlayRootScene 2"},    {KeyCode::F3, "CardExportScene 3"}, {KeyCode::F11, "PlayRootScene 2"},
        {KeyCode::F4, "VideoTests 3"},       {KeyCode::F12, "PlayRootScene 2"},  {KeyCode::F12, "DashboardV2Scene 1"},
        {KeyCode::F12, "DashboardV2Scene 1"}, {KeyCode::F11, "AuthScene 1"},     {KeyCode::F9, "AuthScene 1"},
    };
    for (const auto& c : cases) EXPECT_EQ(Press(c.Key), c.Expected) << static_cast<int>(c.Key);
}

}  // namespace
