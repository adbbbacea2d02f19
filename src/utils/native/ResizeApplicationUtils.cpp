/*
 * Puts its own window procedure in front of the engine's and fills the stored limits into the
 * system's size query. Other messages pass on to the engine's procedure. The stored limits double
 * as the installed state, so their order relative to installing and removing the hook matters.
 */
#include "utils/native/ResizeApplicationUtils.h"

#include <stdexcept>

namespace VMR::Core::Utils::Native {

using Platform::DesktopWindow;

void ResizeApplicationUtils::InstallHook() {
    auto& window = DesktopWindow::Current();
    hMainWindow = window.GetActiveWindow();
    // Kept for as long as the hook is installed, so the window never calls a released procedure.
    procDelegate = &ResizeApplicationUtils::WndProc;
    engineWndProcHandler = window.SetWindowProcedure(hMainWindow, GWLP_WNDPROC, procDelegate);
}

void ResizeApplicationUtils::SetMinSize(int minWidth, int minHeight) {
    if (minWidth < 0 || minHeight < 0) throw std::invalid_argument("Any component of min size cannot be less than 0");
    // The hook must go in before the size is stored: a stored size makes IsEnabled true, and the
    // install would be skipped.
    if (!IsEnabled()) InstallHook();
    minSize = WindowSize{minWidth, minHeight};
}

void ResizeApplicationUtils::SetMaxSize(int maxWidth, int maxHeight) {
    if (maxWidth < 0 || maxHeight < 0) throw std::invalid_argument("Any component of max size cannot be less than 0");
    if (!IsEnabled()) InstallHook();
    maxSize = WindowSize{maxWidth, maxHeight};
}

void ResizeApplicationUtils::Reset() {
    if (!IsEnabled()) return;
    // The engine's procedure goes back first, while the handle and the saved procedure are still
    // set.
    DesktopWindow::Current().SetWindowProcedure(hMainWindow, GWLP_WNDPROC, engineWndProcHandler);
    hMainWindow = 0;
    procDelegate = {};
    engineWndProcHandler = {};
    minSize.reset();
    maxSize.reset();
}

std::intptr_t ResizeApplicationUtils::WndProc(Platform::WindowHandle hWnd, uint32_t msg, std::uintptr_t wParam,
                                              std::intptr_t lParam) {
    auto& window = DesktopWindow::Current();
    if (msg != WM_GETMINMAXINFO || lParam == 0) return window.CallWindowProcedure(engineWndProcHandler, hWnd, msg, wParam, lParam);
    auto* info = reinterpret_cast<DesktopWindow::MinMaxInfo*>(lParam);
    // A limit that was not set leaves the system's own value in the structure.
    if (minSize) info->ptMinTrackSize = DesktopWindow::Point{minSize->x, minSize->y};
    if (maxSize) info->ptMaxTrackSize = DesktopWindow::Point{maxSize->x, maxSize->y};
    return window.DefaultWindowProcedure(hWnd, WM_GETMINMAXINFO, wParam, lParam);
}

}  // namespace VMR::Core::Utils::Native
