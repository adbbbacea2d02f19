#pragma once

#include <memory>

#include "platform/render/Texture.h"

namespace VMR::Core::Utils {

class TextureUtils {
public:
    static constexpr int EMPTY_SIZE = 8;
    // One shared fully transparent black 8x8 texture, made on first use.
    static const std::shared_ptr<Platform::Texture2D>& Empty();
};

}  // namespace VMR::Core::Utils
