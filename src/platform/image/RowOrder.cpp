/*
 * Reverses the order of pixel rows, either into a new buffer or in place when the caller gives the
 * image up.
 */
#include "platform/image/RowOrder.h"

#include <algorithm>

#include "platform/image/RgbaImage.h"

namespace VMR::Platform {

std::vector<uint8_t> RowsTurned(std::span<const uint8_t> pixels, size_t rowBytes) {
    std::vector<uint8_t> turned(pixels.size());
    // A zero row length gives no rows instead of dividing by zero.
    const size_t rows = rowBytes ? pixels.size() / rowBytes : 0;
    for (size_t y = 0; y < rows; ++y) {
        const uint8_t* from = pixels.data() + (rows - 1 - y) * rowBytes;
        std::copy(from, from + rowBytes, turned.data() + y * rowBytes);
    }
    return turned;
}

std::vector<uint8_t> RowsBottomUp(const RgbaImage& image) { return RowsTurned(image.Pixels(), image.Stride()); }

std::vector<uint8_t> RowsBottomUp(RgbaImage&& image) {
    // Both are read before the image is emptied.
    const size_t row = image.Stride();
    const size_t rows = static_cast<size_t>(image.Height());
    std::vector<uint8_t> pixels = std::move(image.Pixels());
    image = RgbaImage();
    uint8_t* data = pixels.data();
    // Half the rows suffice: with 5, row 0 swaps with 4, 1 with 3, and 2 stays.
    for (size_t top = 0; top < rows / 2; ++top)
        std::swap_ranges(data + top * row, data + (top + 1) * row, data + (rows - 1 - top) * row);
    return pixels;
}

}  // namespace VMR::Platform
