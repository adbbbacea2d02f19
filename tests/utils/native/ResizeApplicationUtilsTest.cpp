/*
 * Checks the size limits placed on a desktop window by replacing its message procedure. Setting a
 * limit installs the hook, a size query then gets the limits, and Reset takes both away. The
 * limits are static, so every test here works on shared state that the fixture clears at its end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/native/DesktopWindow.h"
#include "utils/native/ResizeApplicationUtils.h"

using VMR::Core::Utils::Native::ResizeApplicationUtils;
using VMR::Platform::DesktopWindow;

namespace {
class ResizeFixture : public testing::Test {
protected:
    // TearDown runs before the fixture's members are destroyed, so the hook is removed while the
    // window still exists.
    void TearDown() override { ResizeApplicationUtils::Reset(); }
    DesktopWindow window;
};
}  // namespace

TEST_F(ResizeFixture, LimitsAnswerTheSizeQueryAndOtherMessagesReachTheEngine) {
    ResizeApplicationUtils::SetMaxSize(1920, 1080);
    EXPECT_TRUE(window.IsProcedureReplaced());
    auto info = window.QueryMinMaxInfo();
    EXPECT_EQ(info.ptMaxTrackSize, (DesktopWindow::Point{1920, 1080}));
    EXPECT_EQ(info.ptMinTrackSize, DesktopWindow::SystemMinMaxInfo().ptMinTrackSize);
    EXPECT_EQ(info.ptMaxSize, DesktopWindow::SystemMinMaxInfo().ptMaxSize);

    ResizeApplicationUtils::SetMinSize(640, 360);
    // The second limit joins the first: the maximum of 1920 by 1080 stays. Before this, the unset
    // minimum kept the system's value.
    info = window.QueryMinMaxInfo();
    EXPECT_EQ(info.ptMinTrackSize, (DesktopWindow::Point{640, 360}));
    EXPECT_EQ(info.ptMaxTrackSize, (DesktopWindow::Point{1920, 1080}));

    window.Send(0x0005);  // a resize notice
    EXPECT_EQ(window.EngineMessages(), (std::vector<uint32_t>{0x0005}));
    // Both size queries went to the default procedure and not to the engine, which saw just the
    // resize notice.
    EXPECT_EQ(window.DefaultMessages(), (std::vector<uint32_t>{DesktopWindow::WM_GETMINMAXINFO, DesktopWindow::WM_GETMINMAXINFO}));
}

TEST_F(ResizeFixture, NegativeSizeFailsAndChangesNothing) {
    EXPECT_THROW(ResizeApplicationUtils::SetMinSize(-1, 100), std::invalid_argument);
    EXPECT_FALSE(ResizeApplicationUtils::IsEnabled());
    EXPECT_FALSE(window.IsProcedureReplaced());
    ResizeApplicationUtils::SetMinSize(10, 10);
    // The hook is already in place from the valid minimum, so the check is that the maximum keeps
    // the system's value.
    EXPECT_THROW(ResizeApplicationUtils::SetMaxSize(100, -2), std::invalid_argument);
    EXPECT_EQ(window.QueryMinMaxInfo().ptMaxTrackSize, DesktopWindow::SystemMinMaxInfo().ptMaxTrackSize);
}

TEST_F(ResizeFixture, ResetRemovesTheHookAndASecondLimitInstallsItAgain) {
    // Reset without a hook must do nothing.
    ResizeApplicationUtils::Reset();
    EXPECT_FALSE(window.IsProcedureReplaced());
    ResizeApplicationUtils::SetMinSize(100, 100);
    ResizeApplicationUtils::Reset();
    EXPECT_FALSE(ResizeApplicationUtils::IsEnabled());
    EXPECT_EQ(window.QueryMinMaxInfo().ptMinTrackSize, DesktopWindow::SystemMinMaxInfo().ptMinTrackSize);
    // With the hook gone, the size query goes to the engine's procedure again.
    EXPECT_EQ(window.EngineMessages(), (std::vector<uint32_t>{DesktopWindow::WM_GETMINMAXINFO}));

    ResizeApplicationUtils::SetMaxSize(800, 600);
    EXPECT_TRUE(window.IsProcedureReplaced());
    EXPECT_EQ(window.QueryMinMaxInfo().ptMaxTrackSize, (DesktopWindow::Point{800, 600}));
}
