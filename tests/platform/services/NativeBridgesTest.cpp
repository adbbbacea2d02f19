/*
 * Checks two bridges to the host system: one for Android codec names and toasts, one for a desktop
 * window's message procedure. Constructing a bridge makes it the one that Current() returns, so
 * the tests configure the local object and reach it through the static accessor as client code
 * would. The window tests install a hook, send messages and read which procedure each one ended
 * in.
 */
#include <gtest/gtest.h>

#include "platform/native/DesktopWindow.h"
#include "platform/native/JavaBridge.h"

using namespace VMR::Platform;

TEST(JavaBridge, CodecListAndToastsAreConfiguredAndRecorded) {
    JavaBridge bridge;
    EXPECT_EQ(&JavaBridge::Current(), &bridge);
    EXPECT_EQ(bridge.GetCodecCount(), 0);

    bridge.SetCodecNames({"c2.android.avc.decoder", "OMX.google.h264.encoder"});
    ASSERT_EQ(JavaBridge::Current().GetCodecCount(), 2);
    EXPECT_EQ(JavaBridge::Current().GetCodecNameAt(1), "OMX.google.h264.encoder");
    // An index past the end or below zero gives an empty name and does not throw.
    EXPECT_EQ(JavaBridge::Current().GetCodecNameAt(2), "");
    EXPECT_EQ(JavaBridge::Current().GetCodecNameAt(-1), "");

    JavaBridge::Current().ShowToast("Copied!", JavaBridge::ToastLength::Short);
    ASSERT_EQ(bridge.Toasts().size(), 1u);
    EXPECT_EQ(bridge.Toasts()[0].Text, "Copied!");
    EXPECT_EQ(bridge.Toasts()[0].Length, JavaBridge::ToastLength::Short);
}

TEST(JavaBridge, NestedBridgeIsCurrentOnlyWhileItLives) {
    JavaBridge outer;
    {
        JavaBridge inner;
        EXPECT_EQ(&JavaBridge::Current(), &inner);
    }
    // Destroying the inner bridge hands the role back to the one that was current before it.
    EXPECT_EQ(&JavaBridge::Current(), &outer);
}

TEST(DesktopWindow, ReplacedProcedureAnswersTheSizeQueryAndPassesOtherMessagesOn) {
    DesktopWindow window;
    auto& current = DesktopWindow::Current();
    const WindowHandle handle = current.GetActiveWindow();

    // A hook as the client installs one: answer the size query, hand everything else to the engine.
    WindowProcedure engine;
    // The hook needs the procedure it replaces, which is known only once this call returns. It
    // therefore captures the variable by reference, and engine must outlive the installed hook.
    engine = current.SetWindowProcedure(
        handle, DesktopWindow::GWLP_WNDPROC,
        [&](WindowHandle target, uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) -> std::intptr_t {
            if (message != DesktopWindow::WM_GETMINMAXINFO) {
                return current.CallWindowProcedure(engine, target, message, wParam, lParam);
            }
            // For this one message lParam carries the address of the size structure, so the cast
            // is valid only behind the check above.
            auto* info = reinterpret_cast<DesktopWindow::MinMaxInfo*>(lParam);
            info->ptMinTrackSize = {800, 600};
            return current.DefaultWindowProcedure(target, message, wParam, lParam);
        });
    ASSERT_TRUE(engine);
    EXPECT_TRUE(window.IsProcedureReplaced());

    const auto info = window.QueryMinMaxInfo();
    EXPECT_EQ(info.ptMinTrackSize, (DesktopWindow::Point{800, 600}));
    // The hook set only the minimum, so the maximum still has the system's value.
    EXPECT_EQ(info.ptMaxTrackSize, DesktopWindow::SystemMinMaxInfo().ptMaxTrackSize);
    window.Send(0x0005);

    // The two lists show the routes: the plain message went through the hook to the engine, while
    // the size query went to the default procedure and never reached the engine.
    EXPECT_EQ(window.EngineMessages(), (std::vector<uint32_t>{0x0005}));
    EXPECT_EQ(window.DefaultMessages(), (std::vector<uint32_t>{DesktopWindow::WM_GETMINMAXINFO}));

    // Putting the engine's procedure back restores the system's limits.
    current.SetWindowProcedure(handle, DesktopWindow::GWLP_WNDPROC, engine);
    EXPECT_EQ(window.QueryMinMaxInfo().ptMinTrackSize, DesktopWindow::SystemMinMaxInfo().ptMinTrackSize);
}

TEST(DesktopWindow, UnknownWindowOrIndexChangesNothing) {
    DesktopWindow window;
    auto noop = [](WindowHandle, uint32_t, std::uintptr_t, std::intptr_t) -> std::intptr_t { return 7; };
    // A refused call returns an empty procedure. Had the no-op been installed by either call, it
    // would swallow the message sent below and the engine's list would stay empty.
    EXPECT_FALSE(window.SetWindowProcedure(window.GetActiveWindow() + 1, DesktopWindow::GWLP_WNDPROC, noop));
    EXPECT_FALSE(window.SetWindowProcedure(window.GetActiveWindow(), -16, noop));
    EXPECT_FALSE(window.IsProcedureReplaced());
    window.Send(0x0010);
    EXPECT_EQ(window.EngineMessages(), (std::vector<uint32_t>{0x0010}));
}
