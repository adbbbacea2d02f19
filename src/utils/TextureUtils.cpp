#include "utils/TextureUtils.h"

#include <vector>

namespace VMR::Core::Utils {

const std::shared_ptr<Platform::Texture2D>& TextureUtils::Empty() {
    static const std::shared_ptr<Platform::Texture2D> empty = [] {
        auto texture = Platform::Texture2D::Create("Empty", EMPTY_SIZE, EMPTY_SIZE);
        texture->SetPixels(std::vector<uint8_t>(EMPTY_SIZE * EMPTY_SIZE * 4, 0));
        return texture;
    }();
    return empty;
}

}  // namespace VMR::Core::Utils
