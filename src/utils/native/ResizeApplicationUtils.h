#pragma once

#include <cstdint>
#include <optional>

#include "platform/native/DesktopWindow.h"

namespace VMR::Core::Utils::Native {

// A window size integer pair (width, height) in pixels.
struct WindowSize {
    int x = 0;
    int y = 0;
    bool operator==(const WindowSize&) const = default;
};

// Limits the desktop window's size by answering the system's size-limit query in front of the engine's
// window procedure. The first limit installs the hook, Reset removes it.
class ResizeApplicationUtils {
public:
    static constexpr uint32_t WM_GETMINMAXINFO = Platform::DesktopWindow::WM_GETMINMAXINFO;
    static constexpr int GWLP_WNDPROC = Platform::DesktopWindow::GWLP_WNDPROC;
    static constexpr int DefaultValue = -1;

    // A negative component throws std::invalid_argument and changes nothing.
    static void SetMinSize(int minWidth, int minHeight);
    static void SetMaxSize(int maxWidth, int maxHeight);
    static void Reset();
    static bool IsEnabled() { return minSize.has_value() || maxSize.has_value(); }
    static std::intptr_t WndProc(Platform::WindowHandle hWnd, uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);

private:
    static void InstallHook();

    static inline std::optional<WindowSize> minSize;
    static inline std::optional<WindowSize> maxSize;
    static inline Platform::WindowHandle hMainWindow = 0;
    static inline Platform::WindowProcedure engineWndProcHandler;
    static inline Platform::WindowProcedure procDelegate;
};

}  // namespace VMR::Core::Utils::Native
