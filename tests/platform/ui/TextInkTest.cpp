#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextInk.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/TextMetrics.h"

using namespace VMR::Platform;

namespace {

TextLayout Arranged(const char* text, const Rect& area, float size = 20.0f) {
    TextLayoutSettings settings;
    settings.FontSize = size;
    TextLayout layout(text, settings);
    layout.Arrange(area);
    return layout;
}

Rect Union(const std::vector<TextInk::Glyph>& glyphs) {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
    for (const auto& glyph : glyphs) {
        left = std::min(left, glyph.Box.XMin());
        bottom = std::min(bottom, glyph.Box.YMin());
        right = std::max(right, glyph.Box.XMax());
        top = std::max(top, glyph.Box.YMax());
    }
    return Rect(left, bottom, right - left, top - bottom);
}

// Every advance is a fixed 10 units: a layout measured so names no face of the shared fonts.
class FixedMetrics final : public TextMetrics {
public:
    void Shape(const std::string&, bool, bool, float, std::span<const char32_t> codes, std::vector<ShapedGlyph>& out) override {
        for (size_t i = 0; i < codes.size(); ++i) out.push_back({10.0f, 0, 1});
    }
    LineMetrics Line(const std::string&, float size) override { return {size, size * 1.2f}; }
};

}  // namespace

// The ink lies on the glyphs' own outlines: inside the line for a text that fits, past the area's right
// edge for one that does not, and below the baseline only for a descender.
TEST(TextInkTest, InkFollowsTheOutlinesWhereTheLayoutPlacedThem) {
    const Rect wide(0.0f, -40.0f, 400.0f, 40.0f);
    const auto fits = TextInk::Measure(Arranged("Hello", wide), FontLibrary::Shared());
    ASSERT_EQ(fits.size(), 5u);
    const Rect ink = Union(fits);
    EXPECT_GE(ink.XMin(), wide.XMin());
    EXPECT_LE(ink.XMax(), 80.0f);
    EXPECT_LE(ink.YMax(), wide.YMax());
    EXPECT_GE(ink.YMin(), wide.YMin());
    // The capital is taller than the lower-case letter after it, and both stand on one baseline.
    EXPECT_GT(fits[0].Box.YMax(), fits[1].Box.YMax());
    EXPECT_NEAR(fits[0].Box.YMin(), fits[1].Box.YMin(), 0.5f);
    for (const auto& glyph : fits) EXPECT_FALSE(glyph.Missing);

    const auto descender = TextInk::Measure(Arranged("xp", wide), FontLibrary::Shared());
    ASSERT_EQ(descender.size(), 2u);
    EXPECT_LT(descender[1].Box.YMin(), descender[0].Box.YMin() - 2.0f);

    const Rect narrow(0.0f, -40.0f, 30.0f, 40.0f);
    TextLayoutSettings settings;
    settings.FontSize = 20.0f;
    settings.Wrap = false;
    TextLayout overflowing("Overflowing", settings);
    overflowing.Arrange(narrow);
    EXPECT_GT(Union(TextInk::Measure(overflowing, FontLibrary::Shared())).XMax(), narrow.XMax() + 50.0f);
}

// Spaces and line ends draw nothing; a character no font has draws the missing-glyph box, with ink of its
// own, while a fallback font's character is no missing one.
TEST(TextInkTest, ControlsAndCharactersNoFontHasAreMissing) {
    const Rect area(0.0f, -60.0f, 600.0f, 60.0f);
    const TextLayout layout = Arranged("\xE2\x80\xA2" "A B\n\xE6\x97\xA5\xF4\x8F\xBF\xBD", area);
    const auto glyphs = TextInk::Measure(layout, FontLibrary::Shared());
    std::vector<char32_t> codes;
    std::vector<char32_t> missing;
    for (const auto& glyph : glyphs) {
        codes.push_back(glyph.Code);
        if (glyph.Missing) {
            missing.push_back(glyph.Code);
            EXPECT_GT(glyph.Box.width, 0.0f) << "the box is drawn, so it has ink";
        }
    }
    EXPECT_EQ(codes, (std::vector<char32_t>{U'\u2022', U'A', U'B', U'\u65E5', U'\U0010FFFD'}));
    EXPECT_EQ(missing, (std::vector<char32_t>{U'\U0010FFFD'}));
}

TEST(TextInkTest, LayoutsMeasuredWithOtherMetricsAreNotRead) {
    FixedMetrics metrics;
    TextMetrics::SetCurrent(&metrics);
    const TextLayout layout = Arranged("Hello", Rect(0.0f, -20.0f, 10.0f, 20.0f));
    const auto glyphs = TextInk::Measure(layout, FontLibrary::Shared());
    TextMetrics::SetCurrent(nullptr);
    EXPECT_TRUE(glyphs.empty());
}
