#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FontFace.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Utf8.h"
#include "support/TestPaths.h"

namespace VMR::Tests {

// The shipped default font, read straight from its files: what a test expects text to measure, worked
// out from the font's own advances rather than from the layout under test.
class ShippedFont {
public:
    static const ShippedFont& Get() {
        static const ShippedFont font;
        return font;
    }

    // Width of a run in one style (kerning inside it included, as the layout shapes runs whole).
    float Width(std::string_view utf8, float size, bool bold = false) const {
        const Platform::FontFace* face = bold ? _bold.get() : _regular.get();
        if (!face) return -1.0f;
        std::vector<char32_t> codes;
        for (size_t i = 0; i < utf8.size();) codes.push_back(Platform::Utf8::Next(utf8, i));
        std::vector<Platform::ShapedGlyph> shaped;
        face->Shape(codes, size, 0, shaped);
        float width = 0.0f;
        for (const Platform::ShapedGlyph& glyph : shaped) width += glyph.Advance;
        return width;
    }
    // One line's height at a size, before line spacing.
    float LineHeight(float size) const { return _regular ? _regular->Line(size).Height : -1.0f; }
    float Ascent(float size) const { return _regular ? _regular->Line(size).Ascent : -1.0f; }
    bool HasGlyph(char32_t code) const { return _regular && _regular->HasGlyph(code); }

private:
    ShippedFont() {
        std::string error;
        const auto config = Platform::FontLibrary::LoadConfig(SourceDir() + "/data/Fonts.json", error);
        if (!config) return;
        const auto& family = config->Families.at(config->DefaultFamily);
        _regular = Platform::FontFace::Open(family.Regular);
        _bold = Platform::FontFace::Open(family.Bold);
    }

    std::unique_ptr<Platform::FontFace> _regular;
    std::unique_ptr<Platform::FontFace> _bold;
};

}  // namespace VMR::Tests
