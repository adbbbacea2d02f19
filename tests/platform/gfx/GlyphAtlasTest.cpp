#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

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
    const size_t pageBytes = static_cast<size_t>(GlyphAtlas::PageSize) * GlyphAtlas::PageSize * 4;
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
