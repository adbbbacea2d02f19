#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/image/RgbaImage.h"

namespace VMR::Platform {

class FontFace;

// The stand-in's made-up pictures: a coloured cell, a simple shape in its middle and a label over it, so
// that a player (and a screenshot) tells one asset from another.
struct ContentPicture {
    int Width = 64;
    int Height = 64;
    RgbaImage::Pixel Background{40, 44, 56, 255};
    // "circle", "ring", "square", "diamond", "triangle", "hexagon", "star", "drop", "cross", "moon" or none.
    std::string Shape;
    RgbaImage::Pixel ShapeColor{230, 230, 230, 255};
    std::string Label;
    RgbaImage::Pixel LabelColor{255, 255, 255, 255};

    static bool IsShape(std::string_view shape);
};

class ContentPainter {
public:
    // The face labels are drawn with; without one (the file cannot be read) labels draw nothing.
    explicit ContentPainter(const std::string& fontFile);
    ~ContentPainter();
    ContentPainter(const ContentPainter&) = delete;
    ContentPainter& operator=(const ContentPainter&) = delete;

    bool HasFont() const { return _font != nullptr; }
    // Draws the picture into the image with its top left corner at (x, y).
    void Draw(const ContentPicture& picture, RgbaImage& image, int x, int y);

private:
    void DrawShape(const ContentPicture& picture, RgbaImage& image, int x, int y);
    void DrawLabel(const ContentPicture& picture, RgbaImage& image, int x, int y);
    void DrawLine(std::u32string_view line, float size, float left, float baseline, RgbaImage::Pixel color, RgbaImage& image,
                  int clipX, int clipY, int clipWidth, int clipHeight);
    float Measure(std::u32string_view line, float size) const;

    std::unique_ptr<FontFace> _font;
};

}  // namespace VMR::Platform
