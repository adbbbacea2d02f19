#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/gfx/GraphicsDevice.h"

struct SDL_Window;

namespace VMR::Platform {

// A desktop window through SDL2 with its GL ES 3 context. Frames are drawn off-screen as everywhere and
// copied to the window on Present; swapping never waits for the display. Where the window's GL copies a
// part of its back buffer to the screen and keeps that buffer (GLX's sub-buffer copy), a frame that
// changed in one region copies only that region; elsewhere each frame is copied whole and swapped. Its
// events reach the UI tree the way injected input does.
class WindowDevice final : public GraphicsDevice {
public:
    // Null (with a log line) when there is no display or SDL cannot make the window.
    static std::unique_ptr<WindowDevice> Create(const std::string& title, int width, int height);
    ~WindowDevice() override;

    Kind GetKind() const override { return Kind::Window; }
    bool MakeCurrent() override;
    void Present(const PixelRect* changed = nullptr) override;
    // Whether a changed region alone reaches the window, not the whole frame.
    bool PresentsRegions() const { return _copySubBuffer != nullptr; }
    // Frames presented so far, and the pixels copied to the window for them.
    int64_t PresentCount() const { return _presents; }
    int64_t PresentedPixelCount() const { return _presentedPixels; }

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
    // Looks up the sub-buffer copy once the context is current.
    void FindCopySubBuffer();

    using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);
    using QueryDrawable = void (*)(void* display, unsigned long drawable, int attribute, unsigned* value);
    // The size of the window as the window system has it now.
    PixelRect GlDrawableSize() const;

    SDL_Window* _window;
    void* _context;
    bool _exposed = false;
    CopySubBuffer _copySubBuffer = nullptr;
    QueryDrawable _queryDrawable = nullptr;
    void* _glxDisplay = nullptr;
    unsigned long _glxDrawable = 0;
    // Whether the window shows the whole last frame, which its back buffer holds, at the size below: only
    // then may a region alone be copied on top of it.
    bool _shownWhole = false;
    int _shownWidth = 0;
    int _shownHeight = 0;
    int64_t _presents = 0;
    int64_t _presentedPixels = 0;
};

}  // namespace VMR::Platform
