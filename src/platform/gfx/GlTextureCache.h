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

private:
    struct Entry {
        std::weak_ptr<Texture2D> Source;
        unsigned Name = 0;
        // The version of the pixels uploaded.
        uint64_t Version = 0;
        size_t Bytes = 0;
        bool Uploaded = false;
        bool Refused = false;
    };

    int _maxTextureSize;
    unsigned _white = 0;
    std::unordered_map<const Texture2D*, Entry> _entries;
};

}  // namespace VMR::Platform
