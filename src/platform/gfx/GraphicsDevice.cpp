/*
 * Keeps the off-screen frame buffer that frames are drawn into, with a colour and a depth-stencil
 * render buffer. BeginFrame makes or resizes it and leaves it bound, the caller draws, and
 * ReadFrame copies the pixels out. Initialize has to run first with the context current, since
 * BeginFrame limits sizes by what it reads. A derived device calls ReleaseFrameBuffer while its
 * context still exists, because the destructor here frees no GL objects.
 */
#include "platform/gfx/GraphicsDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/gfx/GlRenderTargets.h"

namespace VMR::Platform {

namespace {
// A new render buffer of that format and size, attached to the bound frame buffer.
GLuint AttachRenderbuffer(GLenum format, GLenum attachment, int width, int height) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}
}  // namespace

GraphicsDevice::~GraphicsDevice() = default;

void GraphicsDevice::Initialize() {
    GLint size = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    // A failed query leaves size at 0, and the default limit of 2048 then stands.
    if (size > 0) _maxTextureSize = size;
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString returns null on failure, and a std::string must not be assigned from a null
    // pointer.
    _rendererName = renderer ? renderer : "";
}

// The names are set back to 0, so a second call finds nothing to delete and BeginFrame knows it
// has to build again. The scratch target goes too; ReleaseQueuedFrames makes it anew when needed.
void GraphicsDevice::ReleaseFrameBuffer() {
    GlRenderTargets::DeleteFrameBuffer(_frameBuffer);
    if (_colour) glDeleteRenderbuffers(1, &_colour);
    if (_depthStencil) glDeleteRenderbuffers(1, &_depthStencil);
    _frameBuffer = _colour = _depthStencil = 0;
    _width = _height = 0;
    GlRenderTargets::DeleteFrameBuffer(_scratchFrameBuffer);
    if (_scratchColour) glDeleteRenderbuffers(1, &_scratchColour);
    _scratchFrameBuffer = _scratchColour = 0;
}

void GraphicsDevice::ReleaseQueuedFrames() {
    // Read before the scratch target is made, because making it changes the binding that is put
    // back at the end.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    if (!_scratchFrameBuffer) {
        glGenFramebuffers(1, &_scratchFrameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _scratchFrameBuffer);
        _scratchColour = AttachRenderbuffer(GL_RGBA8, GL_COLOR_ATTACHMENT0, 1, 1);
    }
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLboolean mask[4] = {};
    glGetBooleanv(GL_COLOR_WRITEMASK, mask);
    const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
    // Every slot rasterised first, so the sweep starts at the lowest.
    glFinish();
    glBindFramebuffer(GL_FRAMEBUFFER, _scratchFrameBuffer);
    glViewport(0, 0, 1, 1);
    // glClear obeys the scissor box and the colour mask, so either could turn these clears into
    // nothing.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (int slot = 0; slot < QUEUED_FRAME_SLOTS; ++slot) {
        glClear(GL_COLOR_BUFFER_BIT);
        // The flush submits each clear by itself; without it several could be gathered into one
        // queued frame and take a single slot.
        glFlush();
    }
    glFinish();
    glColorMask(mask[0], mask[1], mask[2], mask[3]);
    if (scissor) glEnable(GL_SCISSOR_TEST);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

bool GraphicsDevice::BeginFrame(int width, int height) {
    if (width <= 0 || height <= 0) return false;
    if (width > _maxTextureSize || height > _maxTextureSize) {
        // Each side is cut by itself, so the shape can change: 5000x1000 under a limit of 4096
        // becomes 4096x1000. FrameWidth and FrameHeight report the size really used.
        width = std::min(width, _maxTextureSize);
        height = std::min(height, _maxTextureSize);
    }
    if (_frameBuffer && (width != _width || height != _height)) ReleaseFrameBuffer();
    if (!_frameBuffer) {
        glGenFramebuffers(1, &_frameBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
        _colour = AttachRenderbuffer(GL_RGBA8, GL_COLOR_ATTACHMENT0, width, height);
        _depthStencil = AttachRenderbuffer(GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT, width, height);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            PlatformLog::Error("GraphicsDevice: the frame buffer of " + std::to_string(width) + "x" +
                               std::to_string(height) + " cannot be made");
            ReleaseFrameBuffer();
            return false;
        }
        // Stored only once the buffer is complete; a failed attempt leaves size 0x0 and no buffer,
        // and the next call tries again.
        _width = width;
        _height = height;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    glViewport(0, 0, _width, _height);
    return true;
}

RgbaImage GraphicsDevice::ReadFrame() {
    if (!_frameBuffer || !MakeCurrent()) return {};
    RgbaImage image(_width, _height);
    glBindFramebuffer(GL_FRAMEBUFFER, _frameBuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    std::vector<uint8_t> bottomUp(image.Pixels().size());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    const size_t stride = image.Stride();
    for (int row = 0; row < _height; ++row) {
        // GL returns the bottom row first. In a frame 4 rows high, image row 0 is copied from read
        // row 3 and row 3 from read row 0.
        std::memcpy(image.Pixels().data() + static_cast<size_t>(row) * stride,
                    bottomUp.data() + static_cast<size_t>(_height - 1 - row) * stride, stride);
    }
    return image;
}

}  // namespace VMR::Platform
