#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gfx/GraphicsDevice.h"

struct SDL_Window;

namespace VMR::Platform {

// A desktop window through SDL2 with its GL ES 3 context. Frames are drawn off-screen as everywhere and
// copied to the window on Present; swapping never waits for the display. Its events reach the UI tree
// the way injected input does.
class WindowDevice final : public GraphicsDevice {
public:
    // Null (with a log line) when there is no display or SDL cannot make the window.
    static std::unique_ptr<WindowDevice> Create(const std::string& title, int width, int height);
    ~WindowDevice() override;

    Kind GetKind() const override { return Kind::Window; }
    bool MakeCurrent() override;
    void Present() override;

    // Handles the window's queued events: input into the event system, sizes into Screen; a close
    // request calls `onClose`.
    void PumpEvents(const std::function<void()>& onClose);
    void SetSize(int width, int height);
    // Whether the window was uncovered, shown or restored since the last call: its picture is shown again.
    bool TakeExposed() {
        const bool exposed = _exposed;
        _exposed = false;
        return exposed;
    }
    SDL_Window* Window() const { return _window; }

private:
    WindowDevice(SDL_Window* window, void* context) : _window(window), _context(context) {}
    // Screen's size and safe area from the drawable; its DPI and modes from the window's display.
    void ReadSize();
    void ReadDisplay();

    SDL_Window* _window;
    void* _context;
    bool _exposed = false;
};

}  // namespace VMR::Platform
