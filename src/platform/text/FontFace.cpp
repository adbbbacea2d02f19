/*
 * Opens a font from a file or from bytes in memory, shapes and measures text with HarfBuzz, and
 * renders glyph bitmaps with FreeType. Both libraries read the same blob, which points into the
 * mapped file or the shared bytes, so that memory must outlive their handles. Shaping, line
 * metrics and ink bounds work in font units and scale by size over units per em. The FreeType face
 * can be closed and reopened on demand; the HarfBuzz face and font last as long as the object.
 */
#include "platform/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H
#include <malloc.h>
#include <hb.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/PlatformLog.h"
#include "platform/io/MappedFile.h"

namespace VMR::Platform {

namespace {

// FreeType's live heap bytes, so letting go of a rasteriser can tell what it gave back.
std::atomic<size_t> g_rasterBytes{0};

void* RasterAlloc(FT_Memory, long size) {
    void* block = std::malloc(static_cast<size_t>(size));
    // Counts the usable size, which can exceed the request, because the free hook gets no size and
    // must subtract the same figure.
    if (block) g_rasterBytes.fetch_add(malloc_usable_size(block), std::memory_order_relaxed);
    return block;
}

void RasterFree(FT_Memory, void* block) {
    if (!block) return;
    g_rasterBytes.fetch_sub(malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}

void* RasterRealloc(FT_Memory, long, long size, void* block) {
    const size_t before = block ? malloc_usable_size(block) : 0;
    void* moved = std::realloc(block, static_cast<size_t>(size));
    // On failure the old block is still allocated and still counted, so the total stays as it was.
    if (!moved) return nullptr;
    // Unsigned wraparound makes this work for shrinking too: going from 64 to 32 adds a wrapped
    // -32, which lowers the total by 32.
    g_rasterBytes.fetch_add(malloc_usable_size(moved) - before, std::memory_order_relaxed);
    return moved;
}

// One FreeType library for the process: faces outlive no library, and the loop is single-threaded.
FT_Library Library() {
    static FT_MemoryRec_ memory{nullptr, RasterAlloc, RasterFree, RasterRealloc};
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_New_Library(&memory, &made) != 0) {
            PlatformLog::Error("FontFace: FreeType cannot start; text is not drawn");
            return static_cast<FT_Library>(nullptr);
        }
        // FT_New_Library registers no modules, so without this call no font format could be
        // opened.
        FT_Add_Default_Modules(made);
        FT_Set_Default_Properties(made);
        return made;
    }();
    return library;
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const std::string& path, std::shared_ptr<const std::string> bytes) {
    // The early returns below drop a half-built object; the destructor copes because each handle
    // starts null.
    auto face = std::unique_ptr<FontFace>(new FontFace());
    face->_path = path;
    face->_bytes = std::move(bytes);
    if (face->_bytes) {
        face->_blob = hb_blob_create(face->_bytes->data(), static_cast<unsigned>(face->_bytes->size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    } else {
        // Mapped by us rather than by HarfBuzz, so the pages can be let go of while the face stays open.
        std::string error;
        face->_mapped = MappedFile::Open(path, error);
        if (face->_mapped && !face->_mapped->Bytes().empty()) {
            const std::string_view bytes = face->_mapped->Bytes();
            face->_blob = hb_blob_create(bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        }
    }
    if (!face->_blob || hb_blob_get_length(face->_blob) == 0) {
        PlatformLog::Error("FontFace: the font file '" + path + "' cannot be read");
        return nullptr;
    }
    face->_face = hb_face_create(face->_blob, 0);
    const unsigned unitsPerEm = hb_face_get_upem(face->_face);
    // HarfBuzz hands back an empty face instead of null for data it cannot parse, so the glyph
    // count is what tells a bad file.
    if (hb_face_get_glyph_count(face->_face) == 0 || unitsPerEm == 0) {
        PlatformLog::Error("FontFace: '" + path + "' is not a font file");
        return nullptr;
    }
    face->_unitsPerEm = static_cast<float>(unitsPerEm);
    face->_font = hb_font_create(face->_face);
    // Shaping at the em's own units keeps advances exact for every size.
    hb_font_set_scale(face->_font, static_cast<int>(unitsPerEm), static_cast<int>(unitsPerEm));
    return face;
}

FontFace::~FontFace() {
    // FreeType goes first because its face reads the blob's memory; _bytes and _mapped are members
    // and are released only after this body.
    if (_rasteriser) FT_Done_Face(_rasteriser);
    if (_buffer) hb_buffer_destroy(_buffer);
    if (_font) hb_font_destroy(_font);
    if (_face) hb_face_destroy(_face);
    if (_blob) hb_blob_destroy(_blob);
}

std::string_view FontFace::Bytes() const {
    unsigned length = 0;
    const char* data = _blob ? hb_blob_get_data(_blob, &length) : nullptr;
    return data ? std::string_view(data, length) : std::string_view();
}

size_t FontFace::LetGo() noexcept {
    size_t freed = 0;
    // Opened again on the next glyph drawn, as on the first.
    if (_rasteriser) {
        const size_t before = g_rasterBytes.load(std::memory_order_relaxed);
        FT_Done_Face(_rasteriser);
        _rasteriser = nullptr;
        const size_t after = g_rasterBytes.load(std::memory_order_relaxed);
        freed = before > after ? before - after : 0;
    }
    // The mapped pages are not part of the returned count, which covers FreeType's heap only.
    if (_mapped) _mapped->LetGoOfPages();
    return freed;
}

bool FontFace::HasGlyph(char32_t code) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_font, code, &glyph) != 0;
}

void FontFace::Shape(std::span<const char32_t> codes, float size, int faceIndex, std::vector<ShapedGlyph>& out) const {
    const size_t base = out.size();
    // Every code point gets a zero entry up front, so one that ends up without a glyph of its own
    // still keeps its place in the output.
    out.resize(base + codes.size(), ShapedGlyph{0.0f, faceIndex, 0});
    if (codes.empty()) return;
    // One buffer per face, emptied for each run: it keeps its room, so shaping allocates nothing once
    // it has grown to the longest run.
    if (!_buffer) _buffer = hb_buffer_create();
    hb_buffer_t* buffer = _buffer;
    hb_buffer_clear_contents(buffer);
    // Added this way, each code point's cluster value starts as its index in the run, which the
    // loop below uses to find its entry.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(codes.data()), static_cast<int>(codes.size()), 0,
                        static_cast<int>(codes.size()));
    hb_buffer_guess_segment_properties(buffer);
    // Layout breaks and hit-tests by character, so one character never turns into another's glyph.
    static const hb_feature_t NoLigatures[] = {{HB_TAG('l', 'i', 'g', 'a'), 0, 0, static_cast<unsigned>(-1)},
                                               {HB_TAG('c', 'l', 'i', 'g'), 0, 0, static_cast<unsigned>(-1)}};
    hb_shape(_font, buffer, NoLigatures, 2);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    // At size 16 with 1000 units per em the scale is 0.016, so an advance of 500 becomes 8.
    const float scale = size / _unitsPerEm;
    for (unsigned i = 0; i < count; ++i) {
        const unsigned cluster = infos[i].cluster;
        if (cluster >= codes.size()) continue;
        ShapedGlyph& glyph = out[base + cluster];
        // Later glyphs of a cluster add only their advance. If a letter and a mark come out as two
        // glyphs in cluster 0, letter first, entry 0 gets the letter's id and both advances, and
        // entry 1 stays zero.
        if (glyph.Advance == 0.0f && glyph.GlyphId == 0) glyph.GlyphId = infos[i].codepoint;
        glyph.Advance += static_cast<float>(positions[i].x_advance) * scale;
    }
}

LineMetrics FontFace::Line(float size) const {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(_font, &extents);
    const float scale = size / _unitsPerEm;
    LineMetrics metrics;
    metrics.Ascent = static_cast<float>(extents.ascender) * scale;
    // The descender is negative below the baseline, so subtracting it adds depth: 800, -200 and a
    // gap of 100 at size 20 over 1000 units give 22.
    metrics.Height = static_cast<float>(extents.ascender - extents.descender + extents.line_gap) * scale;
    return metrics;
}

bool FontFace::InkOf(unsigned glyphId, float size, Ink& out) const {
    hb_glyph_extents_t extents{};
    if (!hb_font_get_glyph_extents(_font, glyphId, &extents) || extents.width == 0 || extents.height == 0) return false;
    const float scale = size / _unitsPerEm;
    out.Left = static_cast<float>(extents.x_bearing) * scale;
    out.Right = static_cast<float>(extents.x_bearing + extents.width) * scale;
    out.Top = static_cast<float>(extents.y_bearing) * scale;
    // HarfBuzz heights are negative for ordinary glyphs, as y points up: a top of 500 and a height
    // of -700 put the bottom at -200.
    out.Bottom = static_cast<float>(extents.y_bearing + extents.height) * scale;
    return true;
}

bool FontFace::Rasterize(unsigned glyphId, int pixelSize, Bitmap& out) {
    // Cleared first, so a failed call leaves an empty bitmap rather than the previous glyph.
    out = Bitmap{};
    if (!_rasteriser && !_rasteriserFailed) {
        // FreeType reads the bytes HarfBuzz holds: its own mapping of the file would make every page both
        // touch resident twice.
        unsigned length = 0;
        const char* data = hb_blob_get_data(_blob, &length);
        FT_Library library = Library();
        const FT_Error error = !library ? 1
                                        : FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(data),
                                                             static_cast<FT_Long>(length), 0, &_rasteriser);
        if (error != 0) {
            _rasteriser = nullptr;
            // Remembered, so a font FreeType rejects is tried and logged once; LetGo does not
            // reset it.
            _rasteriserFailed = true;
            PlatformLog::Error("FontFace: FreeType cannot open '" + _path + "'");
        }
    }
    if (!_rasteriser || pixelSize <= 0) return false;
    if (FT_Set_Pixel_Sizes(_rasteriser, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    if (FT_Load_Glyph(_rasteriser, glyphId, FT_LOAD_DEFAULT) != 0) return false;
    if (FT_Render_Glyph(_rasteriser->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = _rasteriser->glyph->bitmap;
    out.Width = static_cast<int>(bitmap.width);
    out.Height = static_cast<int>(bitmap.rows);
    out.Left = _rasteriser->glyph->bitmap_left;
    out.Top = _rasteriser->glyph->bitmap_top;
    out.Coverage.resize(static_cast<size_t>(out.Width) * static_cast<size_t>(out.Height));
    for (int row = 0; row < out.Height; ++row) {
        // Rows in FreeType's buffer are pitch bytes apart, which may be more than the width; the
        // copy packs them tightly.
        std::memcpy(out.Coverage.data() + static_cast<size_t>(row) * static_cast<size_t>(out.Width),
                    bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch, static_cast<size_t>(out.Width));
    }
    return true;
}

}  // namespace VMR::Platform
