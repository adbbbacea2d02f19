/*
 * Packs rasterised glyphs into shared two-channel GL textures and remembers where each one went.
 * Get looks a glyph up by face, size and id; on a miss it rasterises the glyph, has Place find
 * room on a shelf of the newest page, uploads it and fills the cached entry. The pages and the
 * entries have to agree: an entry names its page's texture, so the paths that delete a texture
 * before the atlas is destroyed also drop the entries that use it. The GL calls need the context
 * current, and pages may go only between frames, because collected text still names their
 * textures.
 */
#include "platform/gfx/GlyphAtlas.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/text/FontLibrary.h"

namespace VMR::Platform {

namespace {
// A pixel of empty space around each glyph keeps linear sampling from reading the neighbours.
constexpr int Padding = 1;
// With 1024-pixel pages a strip of 64 rows takes 1024 * 64 * 2 = 131072 bytes, where a whole page
// would take 2 MB.
constexpr int ClearRows = 64;
}  // namespace

GlyphAtlas::~GlyphAtlas() {
    for (const Page& page : _pages) glDeleteTextures(1, &page.Texture);
}

void GlyphAtlas::StartFrame() {
    if (_pages.size() > MaxPages) Forget();
}

// A single page is left alone: starting over would rasterise the same glyphs into one page again
// and gain nothing. Three pages give back 3 * 1024 * 1024 * 2 = 6291456 bytes.
size_t GlyphAtlas::Compact() {
    if (_pages.size() <= 1) return 0;
    const size_t side = static_cast<size_t>(PageSize);
    const size_t freed = _pages.size() * side * side * BytesPerPixel;
    Forget();
    return freed;
}

void GlyphAtlas::Forget() {
    for (const Page& page : _pages) glDeleteTextures(1, &page.Texture);
    _pages.clear();
    _entries.clear();
}

// Marks the page of that texture as used at the current time, so that ReleaseIdle keeps it. An
// unknown texture changes nothing.
void GlyphAtlas::Stamp(unsigned texture) {
    // The last page is the likeliest: it holds what was rasterised lately.
    for (auto page = _pages.rbegin(); page != _pages.rend(); ++page) {
        if (page->Texture != texture) continue;
        page->LastUsed = _now;
        return;
    }
}

bool GlyphAtlas::Idle(const Page& page, double now) const {
    return now - page.LastUsed > IDLE_SECONDS;
}

bool GlyphAtlas::HasIdle(double now) const {
    return std::any_of(_pages.begin(), _pages.end(), [&](const Page& page) { return Idle(page, now); });
}

size_t GlyphAtlas::ReleaseIdle(double now) {
    std::vector<unsigned> gone;
    for (const Page& page : _pages)
        if (Idle(page, now)) gone.push_back(page.Texture);
    if (gone.empty()) return 0;
    auto isGone = [&gone](unsigned texture) { return std::find(gone.begin(), gone.end(), texture) != gone.end(); };
    // Entries go together with their textures, or Get would hand out a deleted name. Entries with
    // texture 0 stay, since GL never gives a page that name.
    std::erase_if(_entries, [&](const auto& entry) { return isGone(entry.second.Texture); });
    std::erase_if(_pages, [&](const Page& page) { return isGone(page.Texture); });
    glDeleteTextures(static_cast<GLsizei>(gone.size()), gone.data());
    const size_t side = static_cast<size_t>(PageSize);
    return gone.size() * side * side * BytesPerPixel;
}

// Shelf packing: glyphs go left to right, and a full row starts a new shelf below its tallest
// glyph. Only the last page is tried; room left on earlier ones stays unused. False means that the
// glyph is too large for an empty page.
bool GlyphAtlas::Place(int width, int height, Page*& page, int& x, int& y) {
    if (width + Padding > PageSize || height + Padding > PageSize) return false;
    if (!_pages.empty()) {
        Page& last = _pages.back();
        // At ShelfX 1000 a glyph 30 wide needs 1000 + 30 + 1 = 1031 > 1024, so it moves to the
        // next shelf.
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
    fresh.LastUsed = _now;
    glGenTextures(1, &fresh.Texture);
    glBindTexture(GL_TEXTURE_2D, fresh.Texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Two channels, read as (r, r, r, g): a glyph's box white with its coverage, the rest clear, sampled
    // as the four-channel page was at half its memory.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_GREEN);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RG8, PageSize, PageSize, 0, GL_RG, GL_UNSIGNED_BYTE, nullptr);
    // Cleared a strip at a time: a page of zeros would land in the heap and stay there as a hole.
    const std::vector<uint8_t> clear(static_cast<size_t>(PageSize) * ClearRows * BytesPerPixel, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int row = 0; row < PageSize; row += ClearRows)
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, PageSize, std::min(ClearRows, PageSize - row), GL_RG, GL_UNSIGNED_BYTE, clear.data());
    _pages.push_back(fresh);
    // Taken after push_back, which may move the pages. The caller's pointer likewise holds only
    // until the page list next changes.
    Page& last = _pages.back();
    page = &last;
    x = 0;
    y = 0;
    last.ShelfX = width + Padding;
    last.ShelfHeight = height + Padding;
    return true;
}

// The reference stays valid while other glyphs are added, because an unordered_map does not move
// its elements on a rehash. It ends when the entry's page is released or the atlas starts over.
const GlyphAtlas::Entry& GlyphAtlas::Get(int face, unsigned glyphId, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, MaxPixelSize);
    // Face in the top 16 bits, size from bit 32, glyph id below: face 1, size 20, glyph 65 give
    // 0x0001001400000041. The cast to 16 bits keeps a negative face from spreading its sign over
    // the other fields.
    const uint64_t key = (static_cast<uint64_t>(static_cast<uint16_t>(face)) << 48) |
                         (static_cast<uint64_t>(pixelSize) << 32) | glyphId;
    if (auto found = _entries.find(key); found != _entries.end()) {
        if (found->second.Texture) Stamp(found->second.Texture);
        return found->second;
    }
    // Inserted before rasterising, so a glyph that fails or is empty is remembered with texture 0
    // and not tried again at each request.
    Entry& entry = _entries[key];
    FontFace* font = _fonts.Face(face);
    FontFace::Bitmap bitmap;
    if (!font || !font->Rasterize(glyphId, pixelSize, bitmap) || bitmap.Width <= 0 || bitmap.Height <= 0) return entry;
    Page* page = nullptr;
    int x = 0;
    int y = 0;
    if (!Place(bitmap.Width, bitmap.Height, page, x, y)) return entry;
    // Both channels start at 255; the loop then overwrites the second with the coverage, which the
    // page's swizzle reads as alpha.
    std::vector<uint8_t> texels(bitmap.Coverage.size() * BytesPerPixel, 255);
    for (size_t i = 0; i < bitmap.Coverage.size(); ++i) texels[i * BytesPerPixel + 1] = bitmap.Coverage[i];
    glBindTexture(GL_TEXTURE_2D, page->Texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.Width, bitmap.Height, GL_RG, GL_UNSIGNED_BYTE, texels.data());
    entry.Texture = page->Texture;
    page->LastUsed = _now;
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
