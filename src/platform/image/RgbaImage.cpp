/*
 * Builds and edits a tightly packed pixel buffer, Channels bytes per pixel, whose length the
 * constructors tie to width times height.
 */
#include "platform/image/RgbaImage.h"

#include <stdexcept>

namespace VMR::Platform {

// Negative sides count as 0, so -5x10 has no pixels; the buffer is sized from the clamped members.
RgbaImage::RgbaImage(int width, int height)
    : _width(width < 0 ? 0 : width),
      _height(height < 0 ? 0 : height),
      _pixels(static_cast<size_t>(_width) * static_cast<size_t>(_height) * Channels, 0) {}

RgbaImage::RgbaImage(int width, int height, std::vector<uint8_t> pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)) {
    // Tests the member, since the parameter has been moved from; a 2x3 image needs exactly 24
    // bytes.
    if (width < 0 || height < 0 ||
        _pixels.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * Channels) {
        throw std::invalid_argument("RgbaImage: pixel buffer does not match its size");
    }
}

RgbaImage::Pixel RgbaImage::GetPixel(int x, int y) const {
    // In a 4-pixel-wide image, (1, 2) starts at (2 * 4 + 1) * 4 = 36; at() throws past the
    // buffer's end.
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * Channels;
    return {_pixels.at(at), _pixels.at(at + 1), _pixels.at(at + 2), _pixels.at(at + 3)};
}

void RgbaImage::SetPixel(int x, int y, Pixel pixel) {
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)) * Channels;
    _pixels.at(at) = pixel.R;
    _pixels.at(at + 1) = pixel.G;
    _pixels.at(at + 2) = pixel.B;
    _pixels.at(at + 3) = pixel.A;
}

void RgbaImage::Fill(Pixel pixel) {
    // Written as a sum because size() - 3 would wrap on an empty image.
    for (size_t at = 0; at + 3 < _pixels.size(); at += Channels) {
        _pixels[at] = pixel.R;
        _pixels[at + 1] = pixel.G;
        _pixels[at + 2] = pixel.B;
        _pixels[at + 3] = pixel.A;
    }
}

}  // namespace VMR::Platform
