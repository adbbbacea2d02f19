#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace VMR::Platform {

class Sprite;
class TextSpriteSet;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// One link of a rich text: <link="id">text</link>. Characters count visible characters only.
struct TextLink {
    std::string Id;
    std::string Text;
    int FirstCharacter = 0;
    int Length = 0;
};

struct TextLayoutSettings {
    float FontSize = 14.0f;
    bool RichText = true;
    bool Wrap = false;        // break lines at the area's width
    float LineSpacing = 1.0f;
    TextAnchor Alignment = TextAnchor::UpperLeft;
    std::string Font = "Default";
    // Where <sprite name="..."> finds its picture; without a set, or for a name it lacks, the tag shows
    // nothing and takes no room.
    std::shared_ptr<const TextSpriteSet> Sprites;
};

// Lays rich text out with the font's own metrics (TextMetrics), whether or not anything is drawn.
// Markup is parsed but never changes the stored text. Wrapped lines end where Unicode line breaking
// allows (after spaces and hyphens, between ideographs, never before closing punctuation or at a
// no-break space); a run with no such place that is wider than the area breaks at its last character
// that fits.
class TextLayout {
public:
    struct Glyph {
        char32_t Code = 0;
        float Size = 0.0f;
        int Link = -1;
        bool Bold = false;
        bool Italic = false;
        // The colour of a <color> span; the graphic's colour elsewhere.
        bool Tinted = false;
        Color Tint;
        // An inline picture stands in this place instead of a character (Code is U+FFFC).
        std::shared_ptr<const Sprite> InlineSprite;
        // What the font gives it (filled on parsing).
        float Width = 0.0f;
        int Face = -1;
        unsigned GlyphId = 0;
        // Placement in the area's coordinates (filled by Arrange).
        float X = 0.0f;
        float Advance = 0.0f;
        int Line = 0;
    };
    struct Line {
        int FirstGlyph = 0;
        int GlyphCount = 0;
        float Width = 0.0f;
        float Height = 0.0f;
        float Ascent = 0.0f;  // from the top edge down to the baseline
        float Top = 0.0f;     // y of the line's top edge
    };

    TextLayout(std::string_view text, const TextLayoutSettings& settings);
    // Lays another text out in place: the buffers keep their room, so a label whose text changes
    // (a countdown) allocates nothing once they have grown to its size.
    void Reset(std::string_view text, const TextLayoutSettings& settings);

    // The visible text (markup removed), in UTF-8.
    const std::string& PlainText() const { return _plain; }
    const std::vector<TextLink>& Links() const { return _links; }
    int CharacterCount() const { return static_cast<int>(_glyphs.size()); }

    // Size the text takes without wrapping.
    Vector2 PreferredSize() const;
    // Height the text takes when wrapped at the given width.
    float PreferredHeight(float width) const;

    // Lays the text out in an area (local coordinates of its rectangle).
    void Arrange(const Rect& area);
    const std::vector<Line>& Lines() const { return _lines; }
    const std::vector<Glyph>& Glyphs() const { return _glyphs; }
    // Index of the link whose characters cover the point, or -1; call Arrange first.
    int FindLinkAt(Vector2 point) const;

private:
    void Parse(std::string_view text);
    void Measure();
    void BreakLines(float width, bool wrap, std::vector<Line>& lines) const;
    // One flag per glyph: a line may start at it. Found on the first wrapped layout.
    const std::vector<uint8_t>& BreakOpportunities() const;
    void MeasureLine(Line& line) const;

    TextLayoutSettings _settings;
    std::string _plain;
    std::vector<Glyph> _glyphs;
    std::vector<TextLink> _links;
    std::vector<Line> _lines;
    mutable std::vector<uint8_t> _breakBefore;
    mutable bool _breaksFound = false;
};

}  // namespace VMR::Platform
