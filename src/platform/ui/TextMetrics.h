#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace VMR::Platform {

// A character of a run as the font places it. Face and GlyphId say which glyph draws it (Face indexes
// the faces of the metrics that shaped it).
struct ShapedGlyph {
    float Advance = 0.0f;
    int Face = -1;
    unsigned GlyphId = 0;
};

struct LineMetrics {
    float Ascent = 0.0f;
    float Height = 0.0f;
};

// Where text layout takes its sizes from: the shared fonts, unless other metrics are installed.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;

    // One entry per code point of a run drawn in one font, style and size.
    virtual void Shape(const std::string& font, bool bold, bool italic, float size, std::span<const char32_t> codes,
                       std::vector<ShapedGlyph>& out) = 0;
    virtual LineMetrics Line(const std::string& font, float size) = 0;

    // The installed metrics, or the shared fonts; never null.
    static TextMetrics* Current();
    // Installs (or, with null, removes) the metrics every layout uses from now on.
    static void SetCurrent(TextMetrics* metrics);
    // What SetCurrent installed, or null.
    static TextMetrics* Installed();
    // Changes whenever text may measure differently (other metrics installed, a font added), so
    // measurements kept from before are taken again.
    static uint64_t Generation();

protected:
    static void FontsChanged();
};

}  // namespace VMR::Platform
