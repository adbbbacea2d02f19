#pragma once

#include <vector>

#include "platform/math/Rect.h"

namespace VMR::Platform {

class FontLibrary;
class TextLayout;

// What an arranged text puts on screen, character by character, as the fonts that shaped it draw it:
// the ink of each glyph in the area's coordinates, and the characters that draw the missing-glyph box.
class TextInk {
public:
    struct Glyph {
        // Into the layout's glyphs.
        int Index = 0;
        char32_t Code = 0;
        // In the area's coordinates, y up; empty for a missing glyph whose box the font does not outline.
        Rect Box;
        // No font had the character (or it is a control the fonts do not draw): the box draws instead.
        bool Missing = false;
    };

    // Spaces, line ends and inline pictures are left out; so is everything when the layout was measured
    // with other metrics than these fonts (their faces would not match).
    static std::vector<Glyph> Measure(const TextLayout& layout, const FontLibrary& fonts);
};

}  // namespace VMR::Platform
