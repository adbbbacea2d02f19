#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/image/RgbaImage.h"

namespace VMR::Platform {

class Texture2D;

// PNG and JPEG bytes to and from textures (whose rows run bottom up, as the engine keeps them).
class ImageConversion {
public:
    // Takes the decoded picture's size and pixels; false, with the texture unchanged, for bytes that are
    // not a readable PNG or JPEG.
    static bool LoadImage(Texture2D& texture, std::span<const uint8_t> bytes, std::string* error = nullptr);
    // A texture without pixels encodes as a transparent picture of its size. Empty on failure.
    static std::vector<uint8_t> EncodeToPNG(const Texture2D& texture);
    static std::vector<uint8_t> EncodeToJPG(const Texture2D& texture, int quality = 75);

    // Between a texture and a picture whose rows run top down.
    static RgbaImage ToImage(const Texture2D& texture);
    static void CopyInto(const RgbaImage& image, Texture2D& texture);
    static void CopyInto(RgbaImage&& image, Texture2D& texture);
};

}  // namespace VMR::Platform
