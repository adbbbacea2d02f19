#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace VMR::Platform {

class FontLibrary;

// Glyphs rasterised once per face and pixel size into shared textures (white, coverage as alpha, so
// text batches with images under one shader). A full page opens the next one.
class GlyphAtlas {
public:
    static constexpr int PageSize = 1024;
    // A page's GL memory: 2 MB.
    static constexpr size_t BytesPerPixel = 2;
    // Bound: at most this many pages (2 MB of GL memory each) are kept from one frame to the next. Text
    // zoomed through many pixel sizes would otherwise add pages for good; past the bound the atlas starts
    // over at the next frame, which rasterises what it shows again.
    static constexpr size_t MaxPages = 4;
    // Bound: a page no glyph was drawn from for this long goes with its glyphs, the page being filled too
    // (the next glyph opens a new one); what shows them again rasterises them again. Screens closed since
    // then do not keep theirs.
    static constexpr double IDLE_SECONDS = 10.0;
    // Larger text is drawn from glyphs of this size, scaled.
    static constexpr int MaxPixelSize = 200;

    struct Entry {
        unsigned Texture = 0;  // 0: nothing to draw (a space, or a glyph that cannot be rendered)
        float U0 = 0, V0 = 0, U1 = 0, V1 = 0;
        int Width = 0;
        int Height = 0;
        int Left = 0;
        int Top = 0;
    };

    explicit GlyphAtlas(FontLibrary& fonts) : _fonts(fonts) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    const Entry& Get(int face, unsigned glyphId, int pixelSize);
    size_t PageCount() const { return _pages.size(); }
    // Before a frame collects its text (never during one: its batches name the pages): starts over when
    // the pages went past MaxPages.
    void StartFrame();
    // The clock (seconds) that Get stamps the pages it draws from with.
    void SetTime(double now) { _now = now; }
    // Outside a frame's collection: forgets every page and glyph when more than one page is open, so that
    // what the next frame shows is rasterised again into as few pages as it fills. For a change of screens:
    // the glyphs the new screen shares with the ones before it sit spread over the pages those filled,
    // which would otherwise all stay for as long as it shows. The bytes freed.
    size_t Compact();
    // Whether a page has been idle longer than IDLE_SECONDS (no GL call).
    bool HasIdle(double now) const;
    // Outside a frame: frees those pages and forgets their glyphs; the bytes freed. Needs the context current.
    size_t ReleaseIdle(double now);

private:
    struct Page {
        unsigned Texture = 0;
        double LastUsed = 0.0;
        int ShelfX = 0;
        int ShelfY = 0;
        int ShelfHeight = 0;
    };

    bool Place(int width, int height, Page*& page, int& x, int& y);
    void Forget();
    bool Idle(const Page& page, double now) const;
    void Stamp(unsigned texture);

    FontLibrary& _fonts;
    std::vector<Page> _pages;
    std::unordered_map<uint64_t, Entry> _entries;
    double _now = 0.0;
};

}  // namespace VMR::Platform
