#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VMR::Platform {

// Pixels as 8-bit red, green, blue and alpha, rows from the top. The engine's textures keep their pixels
// in one of these.
class RgbaImage {
public:
    static constexpr int Channels = 4;

    RgbaImage() = default;
    // A fully transparent black image.
    RgbaImage(int width, int height);
    RgbaImage(int width, int height, std::vector<uint8_t> pixels);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool IsEmpty() const { return _width == 0 || _height == 0; }
    const std::vector<uint8_t>& Pixels() const { return _pixels; }
    std::vector<uint8_t>& Pixels() { return _pixels; }
    size_t Stride() const { return static_cast<size_t>(_width) * Channels; }

    struct Pixel {
        uint8_t R, G, B, A;
        bool operator==(const Pixel&) const = default;
    };
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);
    void Fill(Pixel pixel);

    bool operator==(const RgbaImage&) const = default;

private:
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _pixels;
};

}  // namespace VMR::Platform
