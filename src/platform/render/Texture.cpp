/*
 * Keeps a texture's pixels either as given bytes or as a source that makes them on demand, and
 * works out sprite regions. Each change of pixels, source or size raises the version and marks
 * both change trackers.
 */
#include "platform/render/Texture.h"

#include "platform/core/PlatformLog.h"
#include "platform/core/RaycastChanges.h"

namespace VMR::Platform {

bool Texture2D::SetPixels(std::vector<uint8_t> rgba) {
    if (_width <= 0 || _height <= 0) return false;
    // A 2 by 2 picture needs 16 bytes. Widening before multiplying avoids int overflow.
    if (rgba.size() != static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4) return false;
    _pixels = std::move(rgba);
    // Without a source, DropRemakeablePixels leaves these bytes alone, since nothing could make
    // them again.
    _source = nullptr;
    ++_version;
    DisplayChanges::Mark();
    // Alpha hit tests read the pixels.
    RaycastChanges::Mark();
    return true;
}

void Texture2D::Reinitialize(int width, int height) {
    _width = width;
    _height = height;
    _pixels.clear();
    _source = nullptr;
    ++_version;
    DisplayChanges::Mark();
    RaycastChanges::Mark();
}

void Texture2D::SetPixelSource(PixelSource source) {
    _pixels.clear();
    _source = std::move(source);
    ++_version;
    DisplayChanges::Mark();
    RaycastChanges::Mark();
}

const std::vector<uint8_t>& Texture2D::Pixels() const {
    if (_pixels.empty() && _source) {
        _pixels = _source();
        if (_pixels.size() != static_cast<size_t>(_width) * static_cast<size_t>(_height) * 4) {
            PlatformLog::Error("Texture2D: the pixels of " + Name + " could not be made");
            _pixels.clear();
            // Dropping the source stops a failing one from being run and logged on every read.
            _source = nullptr;
        }
    }
    return _pixels;
}

void Texture2D::DropRemakeablePixels() const {
    // Swapping with a temporary frees the memory, which clear() would keep reserved.
    if (_source) std::vector<uint8_t>().swap(_pixels);
}

std::optional<Vector4> Sprite::TexturePart() const {
    if (!_texture || _texture->Width() <= 0 || _texture->Height() <= 0) return std::nullopt;
    const auto width = static_cast<float>(_texture->Width());
    const auto height = static_cast<float>(_texture->Height());
    // A 64 by 128 region at x 64 of a 256 by 128 texture gives (0.25, 1, 0.25, 0).
    return Vector4(_rect.width / width, _rect.height / height, _rect.x / width, _rect.y / height);
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture2D> texture) {
    const Rect rect = texture ? Rect(0.0f, 0.0f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()))
                              : Rect();
    return std::make_shared<Sprite>(std::move(name), std::move(texture), rect);
}

}  // namespace VMR::Platform
