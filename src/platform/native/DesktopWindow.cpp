#include "platform/native/DesktopWindow.h"

namespace VMR::Platform {

namespace {
DesktopWindow*& Installed() {
    static DesktopWindow* current = nullptr;
    return current;
}
}  // namespace

DesktopWindow::DesktopWindow() : _previous(Installed()) {
    _procedure = [this](WindowHandle, uint32_t message, std::uintptr_t, std::intptr_t) -> std::intptr_t {
        _engineMessages.push_back(message);
        return 0;
    };
    Installed() = this;
}

DesktopWindow::~DesktopWindow() {
    if (Installed() == this) Installed() = _previous;
}

DesktopWindow& DesktopWindow::Current() {
    if (DesktopWindow* current = Installed()) return *current;
    static DesktopWindow fallback;
    return fallback;
}

WindowProcedure DesktopWindow::SetWindowProcedure(WindowHandle window, int index, WindowProcedure procedure) {
    if (window != _window || index != GWLP_WNDPROC || !procedure) return {};
    WindowProcedure previous = std::move(_procedure);
    _procedure = std::move(procedure);
    _replaced = true;
    return previous;
}

std::intptr_t DesktopWindow::CallWindowProcedure(const WindowProcedure& procedure, WindowHandle window,
                                                 uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    return procedure ? procedure(window, message, wParam, lParam) : 0;
}

std::intptr_t DesktopWindow::DefaultWindowProcedure(WindowHandle, uint32_t message, std::uintptr_t, std::intptr_t) {
    _defaultMessages.push_back(message);
    return 0;
}

std::intptr_t DesktopWindow::Send(uint32_t message, std::uintptr_t wParam, std::intptr_t lParam) {
    // Held by value: the procedure may replace itself while it runs.
    WindowProcedure procedure = _procedure;
    return procedure ? procedure(_window, message, wParam, lParam) : 0;
}

DesktopWindow::MinMaxInfo DesktopWindow::SystemMinMaxInfo() {
    MinMaxInfo info;
    info.ptMaxSize = {1920, 1080};
    info.ptMaxPosition = {0, 0};
    info.ptMinTrackSize = {136, 39};
    info.ptMaxTrackSize = {1940, 1100};
    return info;
}

DesktopWindow::MinMaxInfo DesktopWindow::QueryMinMaxInfo() {
    MinMaxInfo info = SystemMinMaxInfo();
    Send(WM_GETMINMAXINFO, 0, reinterpret_cast<std::intptr_t>(&info));
    return info;
}

}  // namespace VMR::Platform
