#include "platform/image/RowOrder.h"

#include <algorithm>

#include "platform/image/RgbaImage.h"

namespace VMR::Platform {

std::vector<uint8_t> RowsBottomUp(const RgbaImage& image) {
    const size_t row = image.Stride();
    std::vector<uint8_t> pixels(image.Pixels().size());
    for (int y = 0; y < image.Height(); ++y) {
        const auto* from = image.Pixels().data() + static_cast<size_t>(image.Height() - 1 - y) * row;
        std::copy(from, from + row, pixels.data() + static_cast<size_t>(y) * row);
    }
    return pixels;
}

}  // namespace VMR::Platform
