#pragma once

#include <memory>
#include <string>

#include "platform/image/RgbaImage.h"

namespace VMR::Platform {

// Pixels of the frame, counted from its bottom left as GL does.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    bool operator==(const PixelRect&) const = default;
};

// A GL ES 3 context and the frame buffer a frame is drawn into. Every frame is drawn into an
// off-screen frame buffer of the screen's size, so reading it back is the same with and without a
// window; a window device then copies it to the window and swaps.
class GraphicsDevice {
public:
    enum class Kind { Offscreen, Window };

    // EGL without a surface on Mesa (its software renderer when there is no GPU); null, with a log line,
    // when no context can be made.
    static std::unique_ptr<GraphicsDevice> CreateOffscreen();

    virtual ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    virtual Kind GetKind() const = 0;
    virtual bool MakeCurrent() = 0;
    // Binds the frame buffer, (re)sized to width by height. False when it cannot be made.
    bool BeginFrame(int width, int height);
    // Shows the drawn frame (a window copies it; off-screen there is nothing to do). With `changed`, the
    // frame differs from the one shown before only there.
    virtual void Present(const PixelRect* changed = nullptr) { (void)changed; }
    // The last drawn frame, rows from the top.
    RgbaImage ReadFrame();
    // Has the rasteriser let go of what its idle frames still hold, and waits until it has. A software
    // rasteriser keeps each queued frame's frame buffer, textures and binned commands until it takes that
    // frame's slot again, lowest slot first: slots it needed only while frames queued up (a screen drawing
    // through camera views on a loaded machine) keep a closed screen's targets and pictures for good. Tiny
    // clears flushed one after the other, each queued while the one before it still rasterises, take every
    // slot in turn. Leaves the frame buffer binding, viewport, scissor and colour mask as they were.
    void ReleaseQueuedFrames();
    // More slots than a screen's camera views and a frame in flight take; where the rasteriser has fewer,
    // the clears past them add small ones.
    static constexpr int QUEUED_FRAME_SLOTS = 8;
    int FrameWidth() const { return _width; }
    int FrameHeight() const { return _height; }
    int MaxTextureSize() const { return _maxTextureSize; }
    const std::string& RendererName() const { return _rendererName; }

protected:
    GraphicsDevice() = default;
    // Reads the limits once the context is current.
    void Initialize();
    void ReleaseFrameBuffer();
    unsigned FrameBuffer() const { return _frameBuffer; }

private:
    unsigned _frameBuffer = 0;
    unsigned _colour = 0;
    unsigned _depthStencil = 0;
    // A pixel the queued frames' slots are cleared into.
    unsigned _scratchFrameBuffer = 0;
    unsigned _scratchColour = 0;
    int _width = 0;
    int _height = 0;
    int _maxTextureSize = 2048;
    std::string _rendererName;
};

}  // namespace VMR::Platform
