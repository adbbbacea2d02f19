#include "platform/image/ImageConversion.h"

#include <algorithm>

#include "platform/image/ImageCodec.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {

namespace {

// Rows reversed: the same flip turns top-down into bottom-up and back.
std::vector<uint8_t> FlipRows(const std::vector<uint8_t>& pixels, int width, int height) {
    const size_t stride = static_cast<size_t>(width) * RgbaImage::Channels;
    std::vector<uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y) {
        const auto source = pixels.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(y));
        std::copy(source, source + static_cast<std::ptrdiff_t>(stride),
                  flipped.begin() + static_cast<std::ptrdiff_t>(stride * static_cast<size_t>(height - 1 - y)));
    }
    return flipped;
}

}  // namespace

RgbaImage ImageConversion::ToImage(const Texture2D& texture) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return {};
    if (!texture.HasPixels() || texture.Pixels().empty()) return RgbaImage(texture.Width(), texture.Height());
    return RgbaImage(texture.Width(), texture.Height(), FlipRows(texture.Pixels(), texture.Width(), texture.Height()));
}

void ImageConversion::CopyInto(const RgbaImage& image, Texture2D& texture) {
    if (texture.Width() != image.Width() || texture.Height() != image.Height()) {
        texture.Reinitialize(image.Width(), image.Height());
    }
    if (!image.IsEmpty()) texture.SetPixels(FlipRows(image.Pixels(), image.Width(), image.Height()));
}

bool ImageConversion::LoadImage(Texture2D& texture, std::span<const uint8_t> bytes, std::string* error) {
    auto image = ImageCodec::Decode(bytes, error);
    if (!image) return false;
    CopyInto(*image, texture);
    return true;
}

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    return ImageCodec::EncodePng(ToImage(texture));
}

std::vector<uint8_t> ImageConversion::EncodeToJPG(const Texture2D& texture, int quality) {
    return ImageCodec::EncodeJpeg(ToImage(texture), quality);
}

}  // namespace VMR::Platform
