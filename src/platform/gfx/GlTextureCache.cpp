/*
 * Gives each engine texture a GL copy and decides when that copy is uploaded, refused or freed.
 * Get does the work on demand: it finds the entry by address, compares pixel versions, uploads if
 * they differ and stamps the entry with the time from SetTime. Prune drops entries whose texture
 * is gone, ReleaseIdle those unused for too long; a later Get builds them anew. The white texture
 * stands outside the entries and lasts as long as the cache.
 */
#include "platform/gfx/GlTextureCache.h"

#include <GLES3/gl3.h>

#include "platform/core/PlatformLog.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {

namespace {
// With a name of 0 a texture is made; otherwise its storage is redefined under the same name. The
// texture stays bound to the active unit afterwards.
unsigned Upload(int width, int height, const uint8_t* pixels, unsigned name) {
    if (!name) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}
}  // namespace

GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : _entries) {
        if (entry.Name) glDeleteTextures(1, &entry.Name);
    }
    if (_white) glDeleteTextures(1, &_white);
}

unsigned GlTextureCache::White() {
    if (!_white) {
        const uint8_t pixel[4] = {255, 255, 255, 255};
        _white = Upload(1, 1, pixel, 0);
    }
    return _white;
}

unsigned GlTextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    // Returns before the map is touched, so such a texture gets no entry and no time stamp.
    if (!texture || !texture->HasPixels()) return White();
    Entry& entry = _entries[texture.get()];
    // A new texture at the address of a freed one starts over.
    if (entry.Source.expired() || entry.Source.lock() != texture) {
        if (entry.Name) glDeleteTextures(1, &entry.Name);
        entry = Entry{};
        entry.Source = texture;
    }
    entry.LastUsed = _now;
    // Uploaded tells a fresh entry from one whose pixels really are at version 0. Both fields are
    // set before the outcome is known, so a refused texture isn't tried again until its version
    // changes.
    if (!entry.Uploaded || entry.Version != texture->PixelsVersion()) {
        entry.Uploaded = true;
        entry.Version = texture->PixelsVersion();
        // A side of exactly the limit is still uploaded. While the entry stays refused, newer
        // versions that are too large log nothing more.
        if (texture->Width() > _maxTextureSize || texture->Height() > _maxTextureSize) {
            if (!entry.Refused) {
                PlatformLog::Error("GlTextureCache: the texture " + texture->Name + " (" + std::to_string(texture->Width()) +
                                   "x" + std::to_string(texture->Height()) + ") is larger than the GL limit of " +
                                   std::to_string(_maxTextureSize));
            }
            entry.Refused = true;
            if (entry.Name) glDeleteTextures(1, &entry.Name);
            entry.Name = 0;
        } else if (texture->Pixels().empty()) {
            // Pixels were reported but none are at hand: the entry is refused without a log line,
            // and drawing gets 0 rather than white.
            entry.Refused = true;
            if (entry.Name) glDeleteTextures(1, &entry.Name);
            entry.Name = 0;
        } else {
            entry.Refused = false;
            entry.Name = Upload(texture->Width(), texture->Height(), texture->Pixels().data(), entry.Name);
            entry.Bytes = static_cast<size_t>(texture->Width()) * static_cast<size_t>(texture->Height()) * 4;
            // The GPU keeps its copy; a decoded content picture need not stay in memory twice.
            texture->DropRemakeablePixels();
        }
    }
    return entry.Refused ? 0 : entry.Name;
}

bool GlTextureCache::HasGone() const {
    for (const auto& [key, entry] : _entries)
        if (entry.Source.expired()) return true;
    return false;
}

// With the last frame shown at 5 s and now at 16 s, a copy used at 3 s is idle (3 < 5 and 13 >
// 10). One used at 5 s is kept however late it gets, because it is part of the picture still
// showing.
bool GlTextureCache::Idle(const Entry& entry, double now, double shownAt) {
    // A refused texture holds no copy; forgetting it would log its refusal again.
    return !entry.Refused && entry.LastUsed < shownAt && now - entry.LastUsed > IDLE_SECONDS;
}

bool GlTextureCache::HasIdle(double now, double shownAt) const {
    for (const auto& [key, entry] : _entries)
        if (Idle(entry, now, shownAt)) return true;
    return false;
}

size_t GlTextureCache::ReleaseIdle(double now, double shownAt) {
    size_t freed = 0;
    std::erase_if(_entries, [&](const auto& item) {
        const Entry& entry = item.second;
        if (!Idle(entry, now, shownAt)) return false;
        // The GL name is deleted here because erasing the entry alone would not free it.
        if (entry.Name) {
            glDeleteTextures(1, &entry.Name);
            freed += entry.Bytes;
        }
        return true;
    });
    return freed;
}

size_t GlTextureCache::Prune() {
    size_t freed = 0;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.Source.expired()) {
            if (it->second.Name) glDeleteTextures(1, &it->second.Name);
            // Refused entries have no name and add nothing to the total, though they are erased
            // too.
            if (it->second.Name) freed += it->second.Bytes;
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    return freed;
}

}  // namespace VMR::Platform
