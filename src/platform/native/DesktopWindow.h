#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace VMR::Platform {

using WindowHandle = std::uintptr_t;
// A window procedure: (window, message, wParam, lParam) -> result.
using WindowProcedure = std::function<std::intptr_t(WindowHandle, uint32_t, std::uintptr_t, std::intptr_t)>;

// The desktop window calls the client makes to limit its window size: the active window, replacing its
// procedure, calling the previous one and the system default. Headless there is one window whose
// original procedure is the engine's (it records what reaches it), and a test sends it messages.
// Constructing one makes it current until it is destroyed.
class DesktopWindow {
public:
    static constexpr uint32_t WM_GETMINMAXINFO = 36;
    static constexpr int GWLP_WNDPROC = -4;

    struct Point {
        int32_t x = 0;
        int32_t y = 0;
        bool operator==(const Point&) const = default;
    };
    // The system's min/max query record, field for field.
    struct MinMaxInfo {
        Point ptReserved;
        Point ptMaxSize;
        Point ptMaxPosition;
        Point ptMinTrackSize;
        Point ptMaxTrackSize;
    };

    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    static DesktopWindow& Current();

    WindowHandle GetActiveWindow() const { return _window; }
    // Replaces the procedure of a window (only GWLP_WNDPROC exists here) and returns the previous one;
    // an empty procedure for an unknown window or index.
    WindowProcedure SetWindowProcedure(WindowHandle window, int index, WindowProcedure procedure);
    std::intptr_t CallWindowProcedure(const WindowProcedure& procedure, WindowHandle window, uint32_t message,
                                      std::uintptr_t wParam, std::intptr_t lParam);
    std::intptr_t DefaultWindowProcedure(WindowHandle window, uint32_t message, std::uintptr_t wParam,
                                         std::intptr_t lParam);

    // --- the stand-in's controls
    // Delivers a message to the window's current procedure.
    std::intptr_t Send(uint32_t message, std::uintptr_t wParam = 0, std::intptr_t lParam = 0);
    // Asks the window for its size limits as the system would, starting from the system's own values.
    MinMaxInfo QueryMinMaxInfo();
    static MinMaxInfo SystemMinMaxInfo();
    // Messages that reached the engine's original procedure, and the system default, in order.
    const std::vector<uint32_t>& EngineMessages() const { return _engineMessages; }
    const std::vector<uint32_t>& DefaultMessages() const { return _defaultMessages; }
    bool IsProcedureReplaced() const { return _replaced; }

private:
    WindowHandle _window = 0x1001;
    WindowProcedure _procedure;
    bool _replaced = false;
    std::vector<uint32_t> _engineMessages;
    std::vector<uint32_t> _defaultMessages;
    DesktopWindow* _previous = nullptr;
};

}  // namespace VMR::Platform
