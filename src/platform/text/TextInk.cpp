/*
 * Walks a laid-out text glyph by glyph, asks the face each glyph names for its ink, and shifts
 * that ink by the glyph's place and its line's baseline into the area's coordinates.
 */
#include "platform/text/TextInk.h"

#include "platform/text/FontLibrary.h"
#include "platform/ui/TextLayout.h"

namespace VMR::Platform {

std::vector<TextInk::Glyph> TextInk::Measure(const TextLayout& layout, const FontLibrary& fonts) {
    std::vector<Glyph> out;
    if (TextMetrics::Current() != &fonts) return out;
    const auto& glyphs = layout.Glyphs();
    const auto& lines = layout.Lines();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const TextLayout::Glyph& glyph = glyphs[i];
        // The renderer skips these too; any other character goes to its face, glyph 0 included.
        if (glyph.Code == U'\n' || glyph.Code == U' ' || glyph.Size <= 0.0f || glyph.InlineSprite) continue;
        if (glyph.Line < 0 || static_cast<size_t>(glyph.Line) >= lines.size()) continue;
        const FontFace* face = fonts.Face(glyph.Face);
        if (!face) continue;
        const TextLayout::Line& line = lines[static_cast<size_t>(glyph.Line)];
        // With y up, a line top of 100 and an ascent of 20 put the baseline at 80; ink from -4 to
        // 10 then gives a box starting at 76, 14 high.
        const float baseline = line.Top - line.Ascent;
        Glyph one;
        one.Index = static_cast<int>(i);
        one.Code = glyph.Code;
        one.Missing = glyph.GlyphId == 0;
        FontFace::Ink ink;
        if (face->InkOf(glyph.GlyphId, glyph.Size, ink)) {
            one.Box = Rect(glyph.X + ink.Left, baseline + ink.Bottom, ink.Right - ink.Left, ink.Top - ink.Bottom);
        } else if (!one.Missing) {
            // A found glyph without ink is dropped, but a missing one stays, with an empty box, so
            // it is still reported.
            continue;
        }
        out.push_back(one);
    }
    return out;
}

}  // namespace VMR::Platform
