#pragma once

#include <cstdint>
#include <vector>

namespace VMR::Platform {

class RgbaImage;

// The image's pixels with its rows bottom up, as textures hold them (images keep theirs top down).
std::vector<uint8_t> RowsBottomUp(const RgbaImage& image);

}  // namespace VMR::Platform
