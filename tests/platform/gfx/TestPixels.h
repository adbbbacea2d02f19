#pragma once

#include "platform/image/RgbaImage.h"

namespace VMR::Platform::TestPixels {

// The opaque colours the drawing tests paint and read back.
inline constexpr RgbaImage::Pixel Black{0, 0, 0, 255};
inline constexpr RgbaImage::Pixel Red{255, 0, 0, 255};
inline constexpr RgbaImage::Pixel Green{0, 255, 0, 255};
inline constexpr RgbaImage::Pixel Blue{0, 0, 255, 255};

}  // namespace VMR::Platform::TestPixels
