/*
 * Creates textures of a single colour by converting the colour to four bytes and repeating them
 * over a pixel buffer, and keeps one shared clear texture for callers that need a placeholder.
 */
#include "utils/TextureUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace VMR::Core::Utils {

namespace {

// Clamping comes first so that the cast cannot wrap; 0.5 gives 127.5, which rounds to 128.
uint8_t Byte(float channel) { return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

std::vector<uint8_t> Filled(int width, int height, const std::array<uint8_t, 4>& pixel) {
    // Negative sizes count as 0 and give an empty buffer, and the product is taken in size_t, not
    // int; 2 by 3 pixels need 24 bytes.
    std::vector<uint8_t> pixels(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) std::copy(pixel.begin(), pixel.end(), pixels.begin() + static_cast<long>(i));
    return pixels;
}

}  // namespace

std::shared_ptr<Platform::Texture2D> TextureUtils::CreateTexture2D(int width, int height, Platform::Color color) {
    const std::array<uint8_t, 4> pixel{Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    auto texture = Platform::Texture2D::Create("Texture2D", 1, 1);
    texture->SetPixels(Filled(1, 1, pixel));
    // A re-size leaves the pixels undefined; the colour is kept everywhere so a placeholder stays neutral.
    texture->Reinitialize(width, height);
    texture->SetPixels(Filled(width, height, pixel));
    return texture;
}

const std::shared_ptr<Platform::Texture2D>& TextureUtils::GetEmpty() {
    // Built on the first call and handed to every caller after that, so a change to it would show
    // wherever it is used.
    static const std::shared_ptr<Platform::Texture2D> empty = [] {
        auto texture = CreateTexture2D(EMPTY_SIZE, EMPTY_SIZE, Platform::Color::Clear());
        texture->Name = "Empty";
        return texture;
    }();
    return empty;
}

}  // namespace VMR::Core::Utils
