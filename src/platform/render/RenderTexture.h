#pragma once

#include <memory>
#include <string>

#include "platform/render/Texture.h"

namespace VMR::Platform {

// A picture a camera draws into, shown like any texture by a RawImage or a material. Its pixels live on
// the GPU only; a camera drawing into it covers the texture instead of the screen.
class RenderTexture : public Texture {
public:
    RenderTexture(std::string name, int width, int height) : Texture(std::move(name), width, height) {}

    static std::shared_ptr<RenderTexture> Create(std::string name, int width, int height) {
        return std::make_shared<RenderTexture>(std::move(name), width, height);
    }
};

}  // namespace VMR::Platform
