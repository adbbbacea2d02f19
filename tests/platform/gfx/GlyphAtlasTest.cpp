#include <gtest/gtest.h>

#include <memory>

#include "platform/app/Application.h"
#include "platform/gfx/GlyphAtlas.h"
#include "platform/gfx/GraphicsDevice.h"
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

    // Large glyphs at one size after another, as a label zoomed in, until the pages pass the bound.
    void FillPastTheBound(GlyphAtlas& atlas) {
        for (int size = 120; size <= GlyphAtlas::MaxPixelSize && atlas.PageCount() <= GlyphAtlas::MaxPages; ++size)
            for (unsigned glyph = 36; glyph < 90; ++glyph) atlas.Get(face, glyph, size);
    }

    std::unique_ptr<GraphicsDevice> device;
    int face = -1;
};

TEST_F(GlyphAtlasTest, PagesPastTheBoundStayForTheFrameAndStartOverAtTheNext) {
    GlyphAtlas atlas(FontLibrary::Shared());
    const GlyphAtlas::Entry first = atlas.Get(face, 40, 24);
    ASSERT_NE(first.Texture, 0u);
    // Within the bound a frame's start keeps every glyph where it was.
    atlas.StartFrame();
    EXPECT_EQ(atlas.PageCount(), 1u);
    EXPECT_EQ(atlas.Get(face, 40, 24).Texture, first.Texture);

    FillPastTheBound(atlas);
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

}  // namespace
}  // namespace VMR::Platform
