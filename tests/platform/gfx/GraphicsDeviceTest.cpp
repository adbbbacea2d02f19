/*
 * Checks on an off-screen device that dropping queued frames leaves the GL state and the drawn
 * picture alone, and that a linked program draws without its shader objects. Each test makes its
 * device current first, since the raw GL calls act on the current context. The first paints a
 * frame blue, sets unusual state, takes a snapshot, releases the queue, then compares state and
 * pixels. The second builds a program, queries it and reads back one pixel it drew.
 */
#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/gfx/GlProgram.h"
#include "platform/gfx/GraphicsDevice.h"

namespace VMR::Platform {
namespace {

using Pixel = RgbaImage::Pixel;

// Snapshot of the GL state a caller sets up for its own drawing, read from the current context.
// Two snapshots are equal when all four parts match.
struct DrawingState {
    GLint FrameBuffer = 0;
    GLint Viewport[4] = {};
    GLboolean Scissor = GL_FALSE;
    GLboolean Mask[4] = {};

    static DrawingState Read() {
        DrawingState state;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &state.FrameBuffer);
        glGetIntegerv(GL_VIEWPORT, state.Viewport);
        state.Scissor = glIsEnabled(GL_SCISSOR_TEST);
        glGetBooleanv(GL_COLOR_WRITEMASK, state.Mask);
        return state;
    }
    bool operator==(const DrawingState& other) const {
        return FrameBuffer == other.FrameBuffer && Scissor == other.Scissor &&
               std::equal(Viewport, Viewport + 4, other.Viewport) && std::equal(Mask, Mask + 4, other.Mask);
    }
};

// Letting the rasteriser's queued frames go clears a pixel of its own, between two frames or in the middle
// of one: the caller's frame buffer, viewport, scissor and colour mask stay as they were, and so does the
// picture drawn before, whatever the clear colour is by then.
TEST(GraphicsDeviceTest, ReleasingQueuedFramesKeepsTheDrawingStateAndThePicture) {
    auto device = GraphicsDevice::CreateOffscreen();
    ASSERT_TRUE(device && device->MakeCurrent());
    struct Case {
        const char* what;
        bool otherBuffer;
        bool scissor;
        bool colourWrites;
    };
    const std::vector<Case> cases = {
        {"the frame's buffer, whole", false, false, true},
        {"the frame's buffer, a scissored region with colour writes off", false, true, false},
        {"a camera view's buffer bound", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(device->BeginFrame(64, 32));
        // glClear obeys the scissor box and the colour mask, so both are opened first; otherwise
        // blue might cover just part of the frame.
        glDisable(GL_SCISSOR_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        GLuint other = 0;
        GLuint otherColour = 0;
        if (c.otherBuffer) {
            glGenFramebuffers(1, &other);
            glBindFramebuffer(GL_FRAMEBUFFER, other);
            glGenRenderbuffers(1, &otherColour);
            glBindRenderbuffer(GL_RENDERBUFFER, otherColour);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 16, 16);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, otherColour);
        }
        // Unlike the 64 x 32 frame, so a viewport reset to the whole frame would fail the
        // comparison.
        glViewport(3, 2, 20, 10);
        glScissor(1, 1, 5, 5);
        if (c.scissor) glEnable(GL_SCISSOR_TEST);
        if (!c.colourWrites) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // With colour writes on, a clear that went astray from here would leave red in the blue
        // frame.
        glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
        const DrawingState before = DrawingState::Read();

        device->ReleaseQueuedFrames();

        EXPECT_TRUE(DrawingState::Read() == before);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        // In the third case another buffer is still bound here, yet the read must give the frame's
        // blue.
        const RgbaImage frame = device->ReadFrame();
        ASSERT_EQ(frame.Width(), 64);
        EXPECT_EQ(frame.GetPixel(0, 0), (Pixel{0, 0, 255, 255}));
        EXPECT_EQ(frame.GetPixel(32, 16), (Pixel{0, 0, 255, 255}));
        if (other) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            glDeleteFramebuffers(1, &other);
            glDeleteRenderbuffers(1, &otherColour);
        }
        // The next case calls BeginFrame before it resets anything itself, so it must not inherit
        // masked writes or a scissor.
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_SCISSOR_TEST);
    }
}

// The driver keeps a shader's compiled code for as long as a program holds it: a built program holds
// none, and still draws.
TEST(GraphicsDeviceTest, ABuiltProgramHoldsNoShadersAndStillDraws) {
    auto device = GraphicsDevice::CreateOffscreen();
    ASSERT_TRUE(device && device->MakeCurrent());
    // Vertex ids 0, 1 and 2 give (0, 0), (1, 0) and (0, 1), which become (-1, -1), (3, -1) and
    // (-1, 3): one triangle over the whole view without a vertex buffer.
    const unsigned program = GlProgram::Build(
        "#version 300 es\nvoid main() { gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0, 1); }",
        "#version 300 es\nprecision mediump float; out vec4 colour; void main() { colour = vec4(1, 0, 1, 1); }", "Test",
        "Test: the program does not link");
    ASSERT_NE(program, 0u);
    // Starts at -1 so that a query that writes nothing cannot pass for zero shaders.
    GLint attached = -1;
    glGetProgramiv(program, GL_ATTACHED_SHADERS, &attached);
    EXPECT_EQ(attached, 0);

    ASSERT_TRUE(device->BeginFrame(4, 4));
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glViewport(0, 0, 4, 4);
    // Black differs from the magenta drawn below in red and blue, so a draw without effect fails
    // both checks.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    uint8_t pixel[4] = {};
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 0);
    EXPECT_EQ(pixel[2], 255);
    glUseProgram(0);
    glDeleteProgram(program);
}

}  // namespace
}  // namespace VMR::Platform
