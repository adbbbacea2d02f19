#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/image/RgbaImage.h"

namespace VMR::Platform {

enum class ImageFormat { Unknown, Png, Jpeg };

// PNG and JPEG to and from RGBA pixels, through libpng and libjpeg. Failures come back as an empty result
// with the reason in `error`; nothing here throws or aborts on a bad file.
class ImageCodec {
public:
    // Larger images are refused rather than allocated: a forged header must not exhaust memory.
    static constexpr int MaxDimension = 16384;
    static constexpr uint64_t MaxPixels = 8192ull * 4320ull;
    static constexpr int DefaultJpegQuality = 75;

    static ImageFormat Sniff(std::span<const uint8_t> bytes);

    static std::optional<RgbaImage> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::optional<RgbaImage> DecodePng(std::span<const uint8_t> bytes, std::string* error = nullptr);
    static std::optional<RgbaImage> DecodeJpeg(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // The width and height from the header alone (nothing is decoded); false with the reason when the
    // bytes are no PNG or JPEG or the size is out of range.
    static bool ReadSize(std::span<const uint8_t> bytes, int& width, int& height, std::string* error = nullptr);

    // Empty on failure (an empty image cannot be encoded).
    static std::vector<uint8_t> EncodePng(const RgbaImage& image, std::string* error = nullptr);
    // JPEG has no alpha: it is dropped. Quality is clamped to 1..100.
    static std::vector<uint8_t> EncodeJpeg(const RgbaImage& image, int quality = DefaultJpegQuality,
                                           std::string* error = nullptr);
};

}  // namespace VMR::Platform
