#include <GLES3/gl31.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "platform/app/Application.h"
#include "platform/gfx/GlyphAtlas.h"
#include "platform/gfx/GraphicsDevice.h"
#include "platform/text/FontFace.h"
#include "platform/text/FontLibrary.h"
#include "support/TestPaths.h"

namespace VMR::Platform {
namespace {

class GlyphAtlasTest : public testing::Test {
protected:
    GlyphAtlasTest() {
        Application::SetReadOnlyDataPath(::VMR::Tests::SourceDir() + "/data");
        device = GraphicsDevice::CreateOffscreen();
    }

    void SetUp() override {
        ASSERT_TRUE(device && device->MakeCurrent());
        face = FontLibrary::Shared().FaceFor("", false, false);
        ASSERT_GE(face, 0);
    }

    // Large glyphs at one size after another, as a label zoomed in, until the atlas has that many pages;
    // the page of the last glyph placed.
    unsigned FillUntil(GlyphAtlas& atlas, size_t pages) {
        unsigned last = 0;
        for (int size = 120; size <= GlyphAtlas::MaxPixelSize && atlas.PageCount() < pages; ++size)
            for (unsigned glyph = 36; glyph < 90 && atlas.PageCount() < pages; ++glyph) last = atlas.Get(face, glyph, size).Texture;
        return last;
    }

    std::unique_ptr<GraphicsDevice> device;
    int face = -1;
};

// What a shader samples from a page, texel for texel: `width` × `height` texels from (x, y), RGBA.
std::vector<std::array<uint8_t, 4>> SampledTexels(unsigned texture, int x, int y, int width, int height) {
    const auto compile = [](GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    };
    const GLuint vertex = compile(GL_VERTEX_SHADER, "#version 300 es\nuniform vec4 box; out vec2 uv;\n"
                                                    "void main() { vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1);\n"
                                                    "uv = mix(box.xy, box.zw, corner); gl_Position = vec4(corner * 2.0 - 1.0, 0, 1); }");
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, "#version 300 es\nprecision highp float; uniform sampler2D page;\n"
                                                        "in vec2 uv; out vec4 colour; void main() { colour = texture(page, uv); }");
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLuint target = 0;
    GLuint colour = 0;
    glGenFramebuffers(1, &target);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    glGenRenderbuffers(1, &colour);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glViewport(0, 0, width, height);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_DEPTH_TEST);
    glUseProgram(program);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glUniform1i(glGetUniformLocation(program, "page"), 0);
    const float side = GlyphAtlas::PageSize;
    glUniform4f(glGetUniformLocation(program, "box"), x / side, y / side, (x + width) / side, (y + height) / side);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    std::vector<std::array<uint8_t, 4>> texels(static_cast<size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDeleteRenderbuffers(1, &colour);
    glDeleteFramebuffers(1, &target);
    glDeleteProgram(program);
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return texels;
}

// Text batches with pictures under one shader: a page samples as white with the glyph's coverage as
// alpha inside the glyph's box and clear around it, at two bytes a texel of GL memory.
TEST_F(GlyphAtlasTest, APageSamplesAsWhiteCoverageInTwoBytesATexel) {
    GlyphAtlas atlas(FontLibrary::Shared());
    const unsigned glyph = 43;
    const GlyphAtlas::Entry entry = atlas.Get(face, glyph, 24);
    ASSERT_NE(entry.Texture, 0u);
    FontFace::Bitmap bitmap;
    ASSERT_TRUE(FontLibrary::Shared().Face(face)->Rasterize(glyph, 24, bitmap));
    ASSERT_EQ(bitmap.Width, entry.Width);
    ASSERT_EQ(bitmap.Height, entry.Height);

    glBindTexture(GL_TEXTURE_2D, entry.Texture);
    GLint bits = 0;
    for (const GLenum channel : {GL_TEXTURE_RED_SIZE, GL_TEXTURE_GREEN_SIZE, GL_TEXTURE_BLUE_SIZE, GL_TEXTURE_ALPHA_SIZE}) {
        GLint size = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, channel, &size);
        bits += size;
    }
    EXPECT_EQ(bits, 16);

    // The glyph's box and the padding column to its right, where no glyph was placed yet.
    const int x = static_cast<int>(entry.U0 * GlyphAtlas::PageSize + 0.5f);
    const int y = static_cast<int>(entry.V0 * GlyphAtlas::PageSize + 0.5f);
    const auto texels = SampledTexels(entry.Texture, x, y, entry.Width + 1, entry.Height);
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    int covered = 0;
    for (int row = 0; row < entry.Height; ++row) {
        for (int column = 0; column <= entry.Width; ++column) {
            const auto& texel = texels[static_cast<size_t>(row) * (entry.Width + 1) + column];
            const bool inside = column < entry.Width;
            const uint8_t coverage = inside ? bitmap.Coverage[static_cast<size_t>(row) * bitmap.Width + column] : 0;
            const uint8_t white = inside ? 255 : 0;
            const std::array<uint8_t, 4> expected{white, white, white, coverage};
            ASSERT_EQ(texel, expected) << "texel " << column << ", " << row;
            covered += coverage > 0;
        }
    }
    EXPECT_GT(covered, 10);
}

TEST_F(GlyphAtlasTest, PagesPastTheBoundStayForTheFrameAndStartOverAtTheNext) {
    GlyphAtlas atlas(FontLibrary::Shared());
    const GlyphAtlas::Entry first = atlas.Get(face, 40, 24);
    ASSERT_NE(first.Texture, 0u);
    // Within the bound a frame's start keeps every glyph where it was.
    atlas.StartFrame();
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(atlas.Get(face, 40, 24).Texture, first.Texture);

    FillUntil(atlas, GlyphAtlas::MaxPages + 1);
    ASSERT_GT(atlas.PageCount(), GlyphAtlas::MaxPages);
    // The frame that went past still draws from its pages.
    EXPECT_EQ(atlas.Get(face, 40, 24).Texture, first.Texture);

    atlas.StartFrame();
    EXPECT_EQ(atlas.PageCount(), 0u);
    const GlyphAtlas::Entry again = atlas.Get(face, 40, 24);
    EXPECT_NE(again.Texture, 0u);
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(again.Width, first.Width);
    EXPECT_EQ(again.Height, first.Height);
}

// A page no glyph was drawn from for a while goes with its glyphs, the one being filled too; a page
// drawn from lately stays. A glyph of a page gone is rasterised again as it was, on a page still there
// or on a new one.
TEST_F(GlyphAtlasTest, APageIdleLongEnoughGoesWithItsGlyphs) {
    struct Case {
        const char* what;
        bool secondPage;
        bool firstDrawnLately;
        size_t pagesLeft;
    };
    const std::vector<Case> cases = {
        {"one page, drawn from lately", false, true, 1},
        {"one page, idle", false, false, 0},
        {"two pages, the first drawn from lately", true, true, 1},
        {"two pages, both idle", true, false, 0},
    };
    constexpr double START = 100.0;
    const double later = START + GlyphAtlas::IDLE_SECONDS + 1.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlyphAtlas atlas(FontLibrary::Shared());
        atlas.SetTime(START);
        const GlyphAtlas::Entry first = atlas.Get(face, 40, 24);
        ASSERT_NE(first.Texture, 0u);
        if (c.secondPage) {
            ASSERT_NE(FillUntil(atlas, 2), first.Texture);
            ASSERT_EQ(atlas.PageCount(), 2u);
        }
        atlas.SetTime(later - 1.0);
        if (c.firstDrawnLately) EXPECT_EQ(atlas.Get(face, 40, 24).Texture, first.Texture);
        const size_t pages = atlas.PageCount();
        EXPECT_EQ(atlas.HasIdle(later), c.pagesLeft < pages);
        EXPECT_EQ(atlas.ReleaseIdle(later) > 0, c.pagesLeft < pages);
        EXPECT_EQ(atlas.PageCount(), c.pagesLeft);
        EXPECT_FALSE(atlas.HasIdle(later));
        atlas.SetTime(later);
        const GlyphAtlas::Entry again = atlas.Get(face, 40, 24);
        ASSERT_NE(again.Texture, 0u);
        EXPECT_EQ(atlas.PageCount(), std::max<size_t>(c.pagesLeft, 1));
        if (c.firstDrawnLately) EXPECT_EQ(again.Texture, first.Texture);
        EXPECT_EQ(again.Width, first.Width);
        EXPECT_EQ(again.Height, first.Height);
    }
}

// A change of screens compacts the atlas: with more than one page open every glyph goes, and what shows
// next is rasterised again on one page; a single page has nothing to gain and keeps its glyphs.
TEST_F(GlyphAtlasTest, CompactingForgetsSpreadPagesAndKeepsASingleOne) {
    struct Case {
        const char* what;
        size_t pages;
    };
    const std::vector<Case> cases = {{"one page", 1}, {"two pages", 2}, {"three pages", 3}};
    const size_t pageBytes = static_cast<size_t>(GlyphAtlas::PageSize) * GlyphAtlas::PageSize * GlyphAtlas::BytesPerPixel;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlyphAtlas atlas(FontLibrary::Shared());
        const GlyphAtlas::Entry first = atlas.Get(face, 40, 24);
        ASSERT_NE(first.Texture, 0u);
        if (c.pages > 1) FillUntil(atlas, c.pages);
        ASSERT_EQ(atlas.PageCount(), c.pages);
        const size_t freed = atlas.Compact();
        const bool spread = c.pages > 1;
        EXPECT_EQ(freed, spread ? c.pages * pageBytes : 0u);
        EXPECT_EQ(atlas.PageCount(), spread ? 0u : 1u);
        const GlyphAtlas::Entry again = atlas.Get(face, 40, 24);
        ASSERT_NE(again.Texture, 0u);
        EXPECT_EQ(atlas.PageCount(), 1u);
        if (!spread) EXPECT_EQ(again.Texture, first.Texture);
        EXPECT_EQ(again.Width, first.Width);
        EXPECT_EQ(again.Height, first.Height);
        EXPECT_EQ(again.U1 - again.U0, first.U1 - first.U0);
    }
}

}  // namespace
}  // namespace VMR::Platform
