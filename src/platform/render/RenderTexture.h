#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Texture.h"

namespace VMR::Platform {

// A picture a camera draws into, shown like any texture by a RawImage or a material. Its pixels live on
// the GPU; a camera drawing into it covers the texture instead of the screen. A camera rendered on demand
// (Camera::Render) also reads its pixels back, for Texture2D::ReadPixels of the active texture.
class RenderTexture : public Texture {
public:
    RenderTexture(std::string name, int width, int height, int depthBits = 24)
        : Texture(std::move(name), width, height), DepthBits(depthBits) {}

    static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height, int depthBits = 24) {
        return std::make_shared<RenderTexture>(std::move(name), width, height, depthBits);
    }

    int DepthBits;

    // The texture pixel reads come from; null clears it.
    static const std::shared_ptr<RenderTexture>& Active();
    static void SetActive(std::shared_ptr<RenderTexture> texture);

    // The last on-demand render, RGBA rows bottom up; empty before one.
    const std::vector<uint8_t>& ReadBack() const { return _readBack; }
    void SetReadBack(std::vector<uint8_t> rgba) { _readBack = std::move(rgba); }

private:
    std::vector<uint8_t> _readBack;
};

}  // namespace VMR::Platform
