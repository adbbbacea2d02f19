#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/TextMetrics.h"

struct hb_blob_t;
struct hb_buffer_t;
struct hb_face_t;
struct hb_font_t;
struct FT_FaceRec_;

namespace VMR::Platform {

class MappedFile;

// One font file: HarfBuzz shapes and measures in font units (so any size scales exactly), FreeType
// rasterises a glyph at a pixel size when it is first drawn.
class FontFace {
public:
    struct Bitmap {
        int Width = 0;
        int Height = 0;
        int Left = 0;  // from the pen to the bitmap's left edge, in pixels
        int Top = 0;   // from the baseline up to the bitmap's top edge
        std::vector<uint8_t> Coverage;  // rows from the top
    };

    // Null, with an error line, when the file cannot be read as a font. Bytes, when given, are the file
    // (a font carried by a content bundle); the path then only names it.
    static std::unique_ptr<FontFace> Open(const std::string& path, std::shared_ptr<const std::string> bytes = nullptr);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return _path; }
    // The file's bytes as shaping and rasterising read them.
    std::string_view Bytes() const;
    // For a face no text needs for now: the rasteriser closes (it opens again with the next glyph drawn)
    // and the pages of an installed file read so far leave the process's memory, read again from the
    // file when next needed (a carried file's bytes are the bundle's and stay). The heap bytes freed.
    size_t LetGo() noexcept;
    bool HasGlyph(char32_t code) const;
    // Appends one entry per code point; a cluster's advance goes to its first code point.
    void Shape(std::span<const char32_t> codes, float size, int faceIndex, std::vector<ShapedGlyph>& out) const;
    LineMetrics Line(float size) const;
    // Where a glyph puts ink at a size, from the pen on the baseline, y up.
    struct Ink {
        float Left = 0.0f;
        float Right = 0.0f;
        float Top = 0.0f;
        float Bottom = 0.0f;
    };
    // False for a glyph that draws nothing (a space) or that the font lacks.
    bool InkOf(unsigned glyphId, float size, Ink& out) const;
    // False when FreeType cannot render the glyph (the glyph then draws nothing).
    bool Rasterize(unsigned glyphId, int pixelSize, Bitmap& out);

private:
    FontFace() = default;

    std::string _path;
    std::shared_ptr<const std::string> _bytes;
    std::shared_ptr<const MappedFile> _mapped;
    hb_blob_t* _blob = nullptr;
    hb_face_t* _face = nullptr;
    hb_font_t* _font = nullptr;
    mutable hb_buffer_t* _buffer = nullptr;
    FT_FaceRec_* _rasteriser = nullptr;
    bool _rasteriserFailed = false;
    float _unitsPerEm = 1000.0f;
};

}  // namespace VMR::Platform
