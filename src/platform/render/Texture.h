#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/DisplayChanges.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"

namespace VMR::Platform {

// A picture by name and size; headless it keeps its RGBA pixels only when someone gave them.
class Texture {
public:
    Texture(std::string name, int width, int height) : Name(std::move(name)), _width(width), _height(height) {}
    virtual ~Texture() = default;

    std::string Name;
    int Width() const { return _width; }
    int Height() const { return _height; }

protected:
    int _width;
    int _height;
};

class Texture2D : public Texture {
public:
    Texture2D(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

    static std::shared_ptr<Texture2D> Create(std::string name, int width, int height) {
        return std::make_shared<Texture2D>(std::move(name), width, height);
    }

    // True for pending pixels too (see SetPixelSource), which Pixels() may still find it cannot make.
    bool HasPixels() const { return !_pixels.empty() || _source; }
    // Four bytes (RGBA) per pixel, rows bottom up; false when the size does not match. Replaces a source.
    bool SetPixels(std::vector<uint8_t> rgba);
    // Pixels made when first read, so a picture that nothing shows is never decoded: rows bottom up, of
    // the texture's size, empty when they cannot be made (the texture then has no pixels).
    using PixelSource = std::function<std::vector<uint8_t>()>;
    void SetPixelSource(PixelSource source);
    const std::vector<uint8_t>& Pixels() const;
    // Frees pixels that the source can make again (once the GPU holds its copy); the picture is unchanged.
    void DropRemakeablePixels() const;
    // Changes the size and drops the pixels.
    void Reinitialize(int width, int height);
    // Moves on with every change of the pixels or the size, so copies on the GPU know when to upload again
    // (a new pixel buffer can land at the address of the one it replaced).
    uint64_t PixelsVersion() const { return _version; }

private:
    mutable std::vector<uint8_t> _pixels;
    mutable PixelSource _source;
    uint64_t _version = 0;
};

// A region of a texture shown by images and sprite renderers.
class Sprite {
public:
    Sprite(std::string name, std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f})
        : Name(std::move(name)), _texture(std::move(texture)), _rect(rect), _pivot(pivot) {}

    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture2D> texture);

    std::string Name;
    const std::shared_ptr<Texture2D>& GetTexture() const { return _texture; }
    Rect GetRect() const { return _rect; }
    Vector2 Pivot() const { return _pivot; }
    Vector2 Size() const { return _rect.Size(); }
    // The edges a sliced image keeps at their size, in pixels: left, bottom, right, top.
    Vector4 Border() const { return _border; }
    void SetBorder(Vector4 border) {
        if (border != _border) DisplayChanges::Mark();
        _border = border;
    }
    bool HasBorder() const { return _border.x > 0.0f || _border.y > 0.0f || _border.z > 0.0f || _border.w > 0.0f; }
    // Its region as a material's texture scale (x, y) and offset (z, w); none while the texture has no size.
    std::optional<Vector4> TexturePart() const;

private:
    std::shared_ptr<Texture2D> _texture;
    Rect _rect;
    Vector2 _pivot;
    Vector4 _border;
};

}  // namespace VMR::Platform
