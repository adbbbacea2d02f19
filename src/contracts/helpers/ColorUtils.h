#pragma once

#include <string>

#include "contracts/common/CommonEnums.h"
#include "platform/math/Color.h"

namespace VMR::Core::Utils {

// Fixed colours of card rarities and elements, and a little colour arithmetic.
class ColorUtils {
public:
    using Color = Platform::Color;

    static constexpr Color COMMON_COLOR{0.87f, 0.859f, 0.835f, 1.0f};
    static constexpr Color UNCOMMON_COLOR{0.364f, 0.839f, 0.361f, 1.0f};
    static constexpr Color MYTHIC_COLOR{0.856f, 0.663f, 0.0f, 1.0f};
    static constexpr Color NATURE_COLOR{0.305f, 0.675f, 0.22f, 1.0f};
    static constexpr Color EARTH_COLOR{0.776f, 0.42f, 0.204f, 1.0f};
    static constexpr Color DARKNESS_COLOR{0.482f, 0.231f, 0.949f, 1.0f};
    static constexpr Color FIRE_COLOR{0.768f, 0.239f, 0.184f, 1.0f};
    static constexpr Color WATER_COLOR{0.098f, 0.427f, 0.922f, 1.0f};
    static constexpr Color LIGHT_COLOR{0.906f, 0.863f, 0.325f, 1.0f};
    static constexpr Color AIR_COLOR{0.49f, 0.87f, 0.91f, 1.0f};

    static Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
    // The exposure form of an HDR colour: every channel, alpha included, times 2^intensity.
    static Color WithIntensity(Color color, float intensity);
    static Color GetGradeColor(DTO::TcgCommon::CardRarity cardRarity);
    // Black on light backgrounds (HSV value above 0.5), white otherwise.
    static Color GetTextColor(Color c);
    // "#RRGGBB" or "#RRGGBBAA", upper-case.
    static std::string ToHexa(Color color, bool withAlpha);
    static Color GetColorFromElement(DTO::TcgCommon::CardElement element);
};

}  // namespace VMR::Core::Utils
