#include "platform/gfx/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/text/FontLibrary.h"

namespace VMR::Platform {

namespace {
// A pixel of empty space around each glyph keeps linear sampling from reading the neighbours.
constexpr int Padding = 1;
}  // namespace

GlyphAtlas::~GlyphAtlas() {
    for (const Page& page : _pages) glDeleteTextures(1, &page.Texture);
}

void GlyphAtlas::StartFrame() {
    if (_pages.size() <= MaxPages) return;
    for (const Page& page : _pages) glDeleteTextures(1, &page.Texture);
    _pages.clear();
    _entries.clear();
}

bool GlyphAtlas::Place(int width, int height, Page*& page, int& x, int& y) {
    if (width + Padding > PageSize || height + Padding > PageSize) return false;
    if (!_pages.empty()) {
        Page& last = _pages.back();
        if (last.ShelfX + width + Padding > PageSize) {
            last.ShelfY += last.ShelfHeight;
            last.ShelfX = 0;
            last.ShelfHeight = 0;
        }
        if (last.ShelfY + height + Padding <= PageSize) {
            page = &last;
            x = last.ShelfX;
            y = last.ShelfY;
            last.ShelfX += width + Padding;
            last.ShelfHeight = std::max(last.ShelfHeight, height + Padding);
            return true;
        }
    }
    Page fresh;
    glGenTextures(1, &fresh.Texture);
    glBindTexture(GL_TEXTURE_2D, fresh.Texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<uint8_t> clear(static_cast<size_t>(PageSize) * PageSize * 4, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, PageSize, PageSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    _pages.push_back(fresh);
    Page& last = _pages.back();
    page = &last;
    x = 0;
    y = 0;
    last.ShelfX = width + Padding;
    last.ShelfHeight = height + Padding;
    return true;
}

const GlyphAtlas::Entry& GlyphAtlas::Get(int face, unsigned glyphId, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint16_t>(face)) << 48) |
                         (static_cast<uint64_t>(pixelSize) << 32) | glyphId;
    if (auto found = _entries.find(key); found != _entries.end()) return found->second;
    Entry& entry = _entries[key];
    FontFace* font = _fonts.Face(face);
    FontFace::Bitmap bitmap;
    if (!font || !font->Rasterize(glyphId, pixelSize, bitmap) || bitmap.Width <= 0 || bitmap.Height <= 0) return entry;
    Page* page = nullptr;
    int x = 0;
    int y = 0;
    if (!Place(bitmap.Width, bitmap.Height, page, x, y)) return entry;
    std::vector<uint8_t> rgba(bitmap.Coverage.size() * 4, 255);
    for (size_t i = 0; i < bitmap.Coverage.size(); ++i) rgba[i * 4 + 3] = bitmap.Coverage[i];
    glBindTexture(GL_TEXTURE_2D, page->Texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.Width, bitmap.Height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    entry.Texture = page->Texture;
    // Bitmap rows run from the top, uploaded from row 0 up: v grows downwards through the glyph.
    entry.U0 = static_cast<float>(x) / PageSize;
    entry.U1 = static_cast<float>(x + bitmap.Width) / PageSize;
    entry.V0 = static_cast<float>(y) / PageSize;
    entry.V1 = static_cast<float>(y + bitmap.Height) / PageSize;
    entry.Width = bitmap.Width;
    entry.Height = bitmap.Height;
    entry.Left = bitmap.Left;
    entry.Top = bitmap.Top;
    return entry;
}

}  // namespace VMR::Platform
