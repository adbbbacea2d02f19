#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace VMR::Platform {

class RgbaImage;

// Rows of `rowBytes` each in the opposite order: the same turn takes top-down rows to bottom-up and back.
std::vector<uint8_t> RowsTurned(std::span<const uint8_t> pixels, size_t rowBytes);
// The image's pixels with its rows bottom up, as textures hold them (images keep theirs top down).
std::vector<uint8_t> RowsBottomUp(const RgbaImage& image);
// The same, turned in the image's own buffer: a decoded picture is not copied (a second buffer of its
// size, freshly paged in, for pictures of up to 24 MB). The image is left empty.
std::vector<uint8_t> RowsBottomUp(RgbaImage&& image);

}  // namespace VMR::Platform
