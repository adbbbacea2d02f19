/*
 * Moves pictures between the codec's top-down rows and a texture's bottom-up ones: loading
 * decodes, sizes the texture and turns the rows, and encoding turns them back before handing the
 * image to ImageCodec.
 */
#include "platform/image/ImageConversion.h"

#include <algorithm>

#include "platform/image/ImageCodec.h"
#include "platform/image/RowOrder.h"
#include "platform/render/Texture.h"

namespace VMR::Platform {

namespace {

void SizeLike(const RgbaImage& image, Texture2D& texture) {
    if (texture.Width() != image.Width() || texture.Height() != image.Height()) texture.Reinitialize(image.Width(), image.Height());
}

}  // namespace

RgbaImage ImageConversion::ToImage(const Texture2D& texture) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return {};
    // A new RgbaImage is all zeros; since JPEG drops alpha, such a texture comes out black there.
    if (!texture.HasPixels() || texture.Pixels().empty()) return RgbaImage(texture.Width(), texture.Height());
    // The same turn takes bottom-up rows back to top-down ones.
    return RgbaImage(texture.Width(), texture.Height(),
                     RowsTurned(texture.Pixels(), static_cast<size_t>(texture.Width()) * RgbaImage::Channels));
}

void ImageConversion::CopyInto(const RgbaImage& image, Texture2D& texture) {
    SizeLike(image, texture);
    if (!image.IsEmpty()) texture.SetPixels(RowsBottomUp(image));
}

void ImageConversion::CopyInto(RgbaImage&& image, Texture2D& texture) {
    // The size is taken from the image first, because RowsBottomUp leaves it empty.
    SizeLike(image, texture);
    if (!image.IsEmpty()) texture.SetPixels(RowsBottomUp(std::move(image)));
}

bool ImageConversion::LoadImage(Texture2D& texture, std::span<const uint8_t> bytes, std::string* error) {
    // Decoding finishes before the texture is touched, and the decoded buffer is then moved, so
    // its rows are turned in place.
    auto image = ImageCodec::Decode(bytes, error);
    if (!image) return false;
    CopyInto(std::move(*image), texture);
    return true;
}

std::vector<uint8_t> ImageConversion::EncodeToPNG(const Texture2D& texture) {
    return ImageCodec::EncodePng(ToImage(texture));
}

std::vector<uint8_t> ImageConversion::EncodeToJPG(const Texture2D& texture, int quality) {
    return ImageCodec::EncodeJpeg(ToImage(texture), quality);
}

}  // namespace VMR::Platform
