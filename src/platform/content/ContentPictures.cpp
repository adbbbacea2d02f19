/*
 * Paints simple pictures into cells of a larger image: a plain background, a shape over it and a
 * label on top. Draw runs the three steps in that order, since the background replaces pixels
 * while shape and label are blended over what is already there. Shapes are tested as points in a
 * square from -1 to 1, scaled to the cell. Labels are measured and shrunk first, then drawn glyph
 * by glyph and clipped to the cell. An unknown shape or a missing font drops just that step.
 */
#include "platform/content/ContentPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/text/FontFace.h"
#include "platform/ui/Utf8.h"

namespace VMR::Platform {

namespace {

using Pixel = RgbaImage::Pixel;

struct Point {
    float X, Y;
};

// Counts the edges that a ray from the point to the right crosses; an odd count means inside. In
// the diamond, (0.2, 0.3) has one edge to its right at x = 0.7 and one to its left at -0.7: one
// crossing, so inside. The first half of the test takes an edge only if its ends lie on different
// sides of y, which also skips level edges and so avoids a division by zero.
bool InPolygon(const std::vector<Point>& polygon, float x, float y) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Point& a = polygon[i];
        const Point& b = polygon[j];
        if ((a.Y > y) != (b.Y > y) && x < (b.X - a.X) * (y - a.Y) / (b.Y - a.Y) + a.X) inside = !inside;
    }
    return inside;
}

// Corners on the unit circle, the first straight up (y grows downwards).
std::vector<Point> Regular(int corners, float innerRadius = 0.0f) {
    std::vector<Point> points;
    // An inner radius puts a second corner between each two outer ones: the star's 5 corners
    // become 10 points, 36 degrees apart, at radius 1 and 0.45 in turn.
    const int count = innerRadius > 0 ? corners * 2 : corners;
    for (int i = 0; i < count; ++i) {
        const float radius = innerRadius > 0 && i % 2 == 1 ? innerRadius : 1.0f;
        const float angle = -std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return points;
}

// Whether a point of the square [-1, 1]² lies inside the shape.
bool Inside(std::string_view shape, float u, float v) {
    // The outlines are built once, on the first call, as this runs four times per pixel.
    static const std::vector<Point> triangle = Regular(3);
    static const std::vector<Point> hexagon = Regular(6);
    static const std::vector<Point> star = Regular(5, 0.45f);
    static const std::vector<Point> diamond = Regular(4);
    const float r2 = u * u + v * v;
    if (shape == "circle") return r2 <= 1.0f;
    // 0.42 is a squared radius like r2, so the hole reaches to about 0.65.
    if (shape == "ring") return r2 <= 1.0f && r2 >= 0.42f;
    if (shape == "square") return std::abs(u) <= 0.85f && std::abs(v) <= 0.85f;
    if (shape == "diamond") return InPolygon(diamond, u, v);
    // The triangle's corners lie at heights -1 and 0.5, which would sit too high. The scale and
    // shift make it span about -0.70 to 0.61, near the middle of the cell.
    if (shape == "triangle") return InPolygon(triangle, u, v * 1.15f - 0.2f);
    if (shape == "hexagon") return InPolygon(hexagon, u, v);
    // The same correction for the star, whose lower tips reach only 0.81: it spans about -0.88 to
    // 0.85.
    if (shape == "star") return InPolygon(star, u, v * 1.05f - 0.08f);
    if (shape == "drop") {
        // A round bottom and a point on top.
        const float cy = 0.35f;
        if (u * u + (v - cy) * (v - cy) <= 0.42f) return true;
        // The sides widen from nothing at v = -1 to 0.65 at the circle's centre. That is nearly
        // the circle's radius, the root of 0.42, so the two parts join without a step.
        return v < cy && v > -1.0f && std::abs(u) <= 0.65f * (v + 1.0f) / (1.0f + cy);
    }
    if (shape == "cross") return (std::abs(u) <= 0.3f && std::abs(v) <= 0.95f) || (std::abs(v) <= 0.3f && std::abs(u) <= 0.95f);
    // The unit disc less a second disc, of radius about 0.77, set to the upper right: the crescent
    // remains at the lower left.
    if (shape == "moon") return r2 <= 1.0f && (u - 0.45f) * (u - 0.45f) + (v + 0.2f) * (v + 0.2f) > 0.6f;
    return false;
}

// Lays a colour over a pixel, weighted by its own alpha times the coverage. Black with alpha 170
// at full coverage weighs two thirds and turns white (255) into 85. Pixels outside the image are
// ignored.
void Blend(RgbaImage& image, int x, int y, Pixel color, float coverage) {
    if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height() || coverage <= 0) return;
    const float a = std::min(1.0f, coverage) * static_cast<float>(color.A) / 255.0f;
    const Pixel under = image.GetPixel(x, y);
    auto mix = [a](uint8_t top, uint8_t bottom) {
        return static_cast<uint8_t>(std::lround(static_cast<float>(top) * a + static_cast<float>(bottom) * (1 - a)));
    };
    // Over an opaque pixel this stays 1, whatever the coverage.
    const float alpha = a + static_cast<float>(under.A) / 255.0f * (1 - a);
    image.SetPixel(x, y, {mix(color.R, under.R), mix(color.G, under.G), mix(color.B, under.B),
                          static_cast<uint8_t>(std::lround(std::min(1.0f, alpha) * 255))});
}

}  // namespace

bool ContentPicture::IsShape(std::string_view shape) {
    // Must name the same shapes as Inside: DrawShape skips a name missing here, and Inside finds
    // no point in one it doesn't know.
    static constexpr std::array<std::string_view, 10> shapes{"circle", "ring",  "square", "diamond", "triangle",
                                                             "hexagon", "star", "drop",   "cross",   "moon"};
    return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
}

// A null font is allowed: DrawLabel then returns at once, and background and shape are still
// painted.
ContentPainter::ContentPainter(const std::string& fontFile) : _font(FontFace::Open(fontFile)) {}

ContentPainter::~ContentPainter() = default;

void ContentPainter::Draw(const ContentPicture& picture, RgbaImage& image, int x, int y) {
    for (int row = 0; row < picture.Height; ++row)
        for (int column = 0; column < picture.Width; ++column)
            if (x + column < image.Width() && y + row < image.Height()) image.SetPixel(x + column, y + row, picture.Background);
    DrawShape(picture, image, x, y);
    DrawLabel(picture, image, x, y);
}

void ContentPainter::DrawShape(const ContentPicture& picture, RgbaImage& image, int x, int y) {
    if (!ContentPicture::IsShape(picture.Shape)) return;
    // The shape fills most of the cell's shorter side, centred; each pixel samples four points for soft edges.
    const float side = 0.8f * static_cast<float>(std::min(picture.Width, picture.Height));
    const float cx = static_cast<float>(picture.Width) / 2;
    const float cy = static_cast<float>(picture.Height) / 2;
    // A 100 by 60 cell gives a side of 48, so half is 24 and the shape covers columns 26 to 73 and
    // rows 6 to 53. An empty cell makes half zero, but the loops then have no pixel to divide for.
    const float half = side / 2;
    const int left = static_cast<int>(std::floor(cx - half)), right = static_cast<int>(std::ceil(cx + half));
    const int top = static_cast<int>(std::floor(cy - half)), bottom = static_cast<int>(std::ceil(cy + half));
    for (int py = std::max(0, top); py < std::min(picture.Height, bottom); ++py) {
        for (int px = std::max(0, left); px < std::min(picture.Width, right); ++px) {
            int hits = 0;
            for (const float sy : {0.25f, 0.75f})
                for (const float sx : {0.25f, 0.75f})
                    hits += Inside(picture.Shape, (static_cast<float>(px) + sx - cx) / half, (static_cast<float>(py) + sy - cy) / half);
            // Four samples give coverages of 0, 0.25, 0.5, 0.75 and 1.
            Blend(image, x + px, y + py, picture.ShapeColor, static_cast<float>(hits) / 4.0f);
        }
    }
}

// Adds up the same advances DrawLine moves its pen by, so a line centred with this width is drawn
// centred. Needs a font, which DrawLabel checks first.
float ContentPainter::Measure(std::u32string_view line, float size) const {
    std::vector<ShapedGlyph> glyphs;
    _font->Shape(line, size, 0, glyphs);
    float width = 0;
    for (const ShapedGlyph& glyph : glyphs) width += glyph.Advance;
    return width;
}

void ContentPainter::DrawLine(std::u32string_view line, float size, float left, float baseline, Pixel color, RgbaImage& image,
                              int clipX, int clipY, int clipWidth, int clipHeight) {
    std::vector<ShapedGlyph> glyphs;
    _font->Shape(line, size, 0, glyphs);
    float pen = left;
    FontFace::Bitmap bitmap;
    for (const ShapedGlyph& glyph : glyphs) {
        // A glyph that yields no bitmap still moves the pen below. Bitmaps come in whole sizes
        // while advances keep the exact one: at 13.4 the glyphs are drawn at 13.
        if (_font->Rasterize(glyph.GlyphId, static_cast<int>(std::lround(size)), bitmap)) {
            // The pen itself stays unrounded, so rounding errors don't add up along the line.
            const int originX = static_cast<int>(std::lround(pen)) + bitmap.Left;
            const int originY = static_cast<int>(std::lround(baseline)) - bitmap.Top;
            for (int row = 0; row < bitmap.Height; ++row) {
                for (int column = 0; column < bitmap.Width; ++column) {
                    const int px = originX + column, py = originY + row;
                    // Blend guards only the image's edges; this keeps lettering out of the
                    // neighbouring cells.
                    if (px < clipX || py < clipY || px >= clipX + clipWidth || py >= clipY + clipHeight) continue;
                    const uint8_t coverage = bitmap.Coverage[static_cast<size_t>(row) * static_cast<size_t>(bitmap.Width) + column];
                    Blend(image, px, py, color, static_cast<float>(coverage) / 255.0f);
                }
            }
        }
        pen += glyph.Advance;
    }
}

void ContentPainter::DrawLabel(const ContentPicture& picture, RgbaImage& image, int x, int y) {
    if (!_font || picture.Label.empty()) return;
    const std::u32string text = Utf8::Decode(picture.Label);
    const float width = static_cast<float>(picture.Width), height = static_cast<float>(picture.Height);
    // An initial stands large over its shape; a name takes a line, or two when one would shrink it much.
    float size = text.size() <= 2 ? 0.5f * height : 0.22f * height;
    std::vector<std::u32string> lines{text};
    // Over a shape a name keeps inside it, as a picture's lettering would; without one it spans the cell.
    const float room = ContentPicture::IsShape(picture.Shape) && text.size() > 2
                           ? 0.65f * static_cast<float>(std::min(picture.Width, picture.Height))
                           : 0.9f * width;
    // Text that fits keeps its size; it is never enlarged to fill the room.
    if (float measured = Measure(text, size); measured > room) {
        const size_t middle = text.size() / 2;
        // Ends at the space nearest the middle, the earlier one on a tie, so that the two lines
        // come out of similar length.
        size_t split = std::u32string::npos;
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == U' ' && (split == std::u32string::npos || (i > middle ? i - middle : middle - i) < (split > middle ? split - middle : middle - split)))
                split = i;
        // With a room of 90, a width of 120 stays on one line and shrinks to three quarters, while
        // 130 is split (91 is over 90) if there is a space. The space itself is dropped.
        if (measured * 0.7f > room && split != std::u32string::npos) lines = {text.substr(0, split), text.substr(split + 1)};
        float widest = 0;
        for (const auto& line : lines) widest = std::max(widest, Measure(line, size));
        // Both lines share one size, set by the wider: a width of 100 in a room of 90 takes size
        // 22 to 19.8.
        if (widest > room) size *= room / widest;
    }
    // Taken after the shrinking, so that line height and baseline match the final size.
    const LineMetrics metrics = _font->Line(size);
    const float total = metrics.Height * static_cast<float>(lines.size());
    // Centres the block of lines: two lines of height 24 in a cell 100 high start at 26 and 50.
    float top = (height - total) / 2;
    for (const auto& line : lines) {
        const float left = (width - Measure(line, size)) / 2;
        const float baseline = top + metrics.Ascent;
        // A dark shadow keeps a light label readable over a light shape.
        const Pixel shadow{0, 0, 0, 170};
        // Drawn before the label so that it lies underneath, 1.5 pixels to the right and down.
        DrawLine(line, size, static_cast<float>(x) + left + 1.5f, static_cast<float>(y) + baseline + 1.5f, shadow, image, x, y,
                 picture.Width, picture.Height);
        DrawLine(line, size, static_cast<float>(x) + left, static_cast<float>(y) + baseline, picture.LabelColor, image, x, y,
                 picture.Width, picture.Height);
        top += metrics.Height;
    }
}

}  // namespace VMR::Platform
