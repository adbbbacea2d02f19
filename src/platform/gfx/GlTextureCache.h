#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace VMR::Platform {

class Texture2D;

// GL copies of the engine's textures: uploaded on first draw and again when their pixels change, freed
// once the texture itself is gone. A texture larger than the GL limit is refused with one error line.
class GlTextureCache {
public:
    // Bound: a copy that no drawn frame used for this long is freed while its texture lives on (held by a
    // library, a pool or a screen in the background); the next frame that shows the texture uploads it
    // again, decoding a content picture again first.
    static constexpr double IDLE_SECONDS = 10.0;

    explicit GlTextureCache(int maxTextureSize) : _maxTextureSize(maxTextureSize) {}
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The GL name to draw with; a texture without pixels draws as white, a refused one as 0.
    unsigned Get(const std::shared_ptr<Texture2D>& texture);
    unsigned White();
    // Frees the copies of textures that no longer exist; the bytes they took.
    size_t Prune();
    // Whether a copy's texture is gone (no GL call).
    bool HasGone() const;
    size_t Count() const { return _entries.size(); }
    // The clock (seconds) that Get stamps the copies it gives with.
    void SetTime(double now) { _now = now; }
    // Frees the copies idle longer than IDLE_SECONDS at `now`, but for those the last drawn frame used
    // (stamped at `shownAt`): a frame that draws nothing leaves that picture up. The bytes they took.
    size_t ReleaseIdle(double now, double shownAt);
    // Whether ReleaseIdle would free a copy (no GL call).
    bool HasIdle(double now, double shownAt) const;

private:
    struct Entry {
        std::weak_ptr<Texture2D> Source;
        unsigned Name = 0;
        // The version of the pixels uploaded.
        uint64_t Version = 0;
        size_t Bytes = 0;
        double LastUsed = 0.0;
        bool Uploaded = false;
        bool Refused = false;
    };
    static bool Idle(const Entry& entry, double now, double shownAt);

    int _maxTextureSize;
    unsigned _white = 0;
    double _now = 0.0;
    std::unordered_map<const Texture2D*, Entry> _entries;
};

}  // namespace VMR::Platform
