#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Texture.h"

namespace VMR::Core::Utils {

class TextureUtils {
public:
    static constexpr int EMPTY_SIZE = 8;

    // A width x height texture of one colour.
    static std::shared_ptr<Platform::Texture2D> CreateTexture2D(int width, int height, Platform::Color color);
    // One shared fully transparent black 8x8 texture, made on first use.
    static const std::shared_ptr<Platform::Texture2D>& GetEmpty();
    static const std::shared_ptr<Platform::Texture2D>& Empty() { return GetEmpty(); }
};

}  // namespace VMR::Core::Utils
