#pragma once

#include <algorithm>
#include <cmath>

#include "platform/image/RgbaImage.h"
#include "platform/math/Color.h"

namespace VMR::Tests {

// Contrast as the web's guidelines measure it: (lighter + 0.05) / (darker + 0.05) of relative luminances.
inline double Luminance(double r, double g, double b) {
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// A text's ink against a pixel drawn behind it; 4.5 is the guidelines' floor for body text.
inline double Contrast(Platform::Color ink, const Platform::RgbaImage::Pixel& behind) {
    const double a = Luminance(ink.r, ink.g, ink.b);
    const double b = Luminance(behind.R / 255.0, behind.G / 255.0, behind.B / 255.0);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

}  // namespace VMR::Tests
