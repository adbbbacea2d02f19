#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/DisplayDamage.h"
#include "platform/image/RgbaImage.h"
#include "platform/loop/PlayerLoop.h"

namespace VMR::Platform {

class Engine;
class FontLibrary;
class GraphicsDevice;
class UiRenderer;
class WindowBackend;
class WindowDevice;

// The drawing back end of one engine: at the end of a frame (after deferred destroys and scene loads) it
// draws what the objects hold and presents it, and screen captures read that frame. A frame is drawn only
// when something shown changed since the last one (a change mark, a size, something that animates by
// itself); otherwise the window keeps its picture. When the changes are placed (the engine's damage list)
// and cover a small part of the screen, only that region is drawn again into the picture the frame buffer
// keeps. Drawing never waits for the display, so the loop keeps its own pacing.
class Display {
public:
    enum class Mode { StateOnly, Offscreen, Window };

    // Off-screen drawing; state only (nothing drawn, a log line) when no GL context can be made. Text is
    // drawn with the shared fonts it is laid out with.
    // With `window`, a desktop window (titled with the game's displayed name, sized by the read-only data's
    // Window.json) when a display answers; off-screen otherwise.
    static std::unique_ptr<Display> Open(Engine& engine, bool window = false);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    Mode GetMode() const { return !_device ? Mode::StateOnly : _window ? Mode::Window : Mode::Offscreen; }
    // The window, or null off-screen.
    WindowDevice* Window() const { return _window; }
    // Resizes the window; Screen follows once the window reports its new size.
    void SetWindowSize(int width, int height);
    // Draws the current state now (tests call it between frames), only where it changed when it can.
    bool Draw() { return Draw(false); }
    // Draws the whole frame now, whatever changed.
    bool Redraw() { return Draw(true); }
    // The last drawn frame, rows from the top; empty when nothing was drawn.
    RgbaImage ReadFrame();
    // With drawing off, frames run as they would headless (benchmarks compare the two).
    void SetDrawing(bool drawing) { _drawing = drawing; }
    int DrawCallCount() const;
    // The graphics the last drawn frame laid out (a region frame leaves out those apart from its region).
    int LaidOutGraphics() const;
    // Frames drawn so far, by the frame loop or on request.
    int64_t DrawnFrameCount() const { return _drawnFrames; }
    // The pixels drawn so far (a region's frame counts its region), and by the last drawn frame.
    int64_t DrawnPixelCount() const { return _drawnPixels; }
    int64_t LastDrawnPixels() const { return _lastDrawnPixels; }
    // Frames drawn whole so far.
    int64_t WholeFrameCount() const { return _wholeFrames; }
    // The GL copies of textures held now.
    size_t TextureCopies() const;
    // The 3D shader programs compiled and not yet let go.
    size_t ShaderPrograms() const;
    // The fonts labels are drawn with.
    FontLibrary* Fonts() const;

private:
    Display(Engine& engine, std::unique_ptr<GraphicsDevice> device);
    // Whether the last drawn frame no longer shows the objects' state.
    bool Stale() const;
    bool Draw(bool whole);
    // The marks that no object placed.
    static uint64_t PlainCount();
    // Where the frame must be drawn again; false for the whole frame.
    bool Region(int width, int height, ScreenBox& region) const;
    void EndOfFrame();

    Engine& _engine;
    std::unique_ptr<GraphicsDevice> _device;
    std::unique_ptr<UiRenderer> _renderer;
    WindowDevice* _window = nullptr;
    std::unique_ptr<WindowBackend> _windowBackend;
    PlayerLoop::HookId _hook = 0;
    PlayerLoop::HookId _inputHook = 0;
    bool _drawing = true;
    bool _drawn = false;
    int64_t _drawnFrames = 0;
    int64_t _drawnPixels = 0;
    int64_t _lastDrawnPixels = 0;
    int64_t _wholeFrames = 0;
    uint64_t _drawnPlaced = 0;
    uint64_t _drawnPlain = 0;
    // The frame number its drawn boxes carry: another display's frame makes them stale.
    uint64_t _drawnFrameId = 0;
    // The change mark, screen size and self-animation the last drawn frame was drawn at.
    uint64_t _drawnMark = 0;
    int _drawnWidth = 0;
    int _drawnHeight = 0;
    bool _drawnAnimating = false;
    uint64_t _drawnCameras = 0;
};

}  // namespace VMR::Platform
