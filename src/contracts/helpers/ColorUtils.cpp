/*
 * Turns card rarities and elements into the fixed colours of the class and does small colour
 * conversions. The functions work from their arguments and constants alone, so they need no set-up
 * and no order of calls. ToHexa leaves the step from float channel to byte to the file-local
 * ToByte.
 */
#include "contracts/helpers/ColorUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace VMR::Core::Utils {

using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::CardRarity;

ColorUtils::Color ColorUtils::WithIntensity(Color color, float intensity) {
    return color * std::exp2(intensity);
}

ColorUtils::Color ColorUtils::GetGradeColor(CardRarity cardRarity) {
    switch (cardRarity) {
        case CardRarity::UNCOMMON: return UNCOMMON_COLOR;
        case CardRarity::MYTHIC: return MYTHIC_COLOR;
        // Rarities other than the two above, DIVINE included, share the common colour.
        default: return COMMON_COLOR;
    }
}

ColorUtils::Color ColorUtils::GetTextColor(Color c) {
    const float value = std::max({c.r, c.g, c.b});
    return value > 0.5f ? Color::Black() : Color::White();
}

namespace {
unsigned ToByte(float channel) {
    const float scaled = std::nearbyint(channel * 255.0f);  // the default mode rounds half to even
    // Clamping comes before the cast so that HDR or negative channels still fit two hex digits:
    // 1.5 scales to 382 and ends as 255, written FF.
    return static_cast<unsigned>(std::clamp(scaled, 0.0f, 255.0f));
}
}  // namespace

std::string ColorUtils::ToHexa(Color color, bool withAlpha) {
    char buffer[16];
    if (withAlpha)
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
    else
        std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
    return buffer;
}

ColorUtils::Color ColorUtils::GetColorFromElement(CardElement element) {
    switch (element) {
        case CardElement::AIR: return AIR_COLOR;
        case CardElement::DARK: return DARKNESS_COLOR;
        case CardElement::EARTH: return EARTH_COLOR;
        case CardElement::FIRE: return FIRE_COLOR;
        case CardElement::LIFE: return NATURE_COLOR;
        case CardElement::LIGHT: return LIGHT_COLOR;
        case CardElement::WATER: return WATER_COLOR;
        default: return Color::White();
    }
}

}  // namespace VMR::Core::Utils
