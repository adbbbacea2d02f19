#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/display/CardDisplayData.h"
#include "platform/math/Vector2.h"

namespace VMR::Core::Tools::CenterArt {

using PivotMap = std::map<std::string, Services::Cards::Pivot>;
using CardDisplayDataMap = std::map<std::string, Services::Cards::CardDisplayData>;

// The records the art tools keep per artwork, and how a dot on the art area becomes one.
class CenterArtRules {
public:
    // The strength a reset leaves: the foil is to be chosen again.
    static constexpr float RESET_FOIL_STRENGTH = -1.0f;

    // The sprite name up to its first "-" (all of it when it has none).
    static std::string GetIanFromSpriteName(std::string_view spriteName);
    // A click at a point local to the art area (centred) as the dot's position from the lower-left corner.
    static Platform::Vector2 DotFromLocalPoint(Platform::Vector2 localPoint, Platform::Vector2 areaSize);
    // The dot as fractions of the area; 0 along a side of no length.
    static Services::Cards::Pivot PivotOf(Platform::Vector2 dot, Platform::Vector2 areaSize);
    // Where a stored pivot puts the dot on an area of that size.
    static Platform::Vector2 DotOf(const Services::Cards::Pivot& pivot, Platform::Vector2 areaSize);
    // The card display entry of a Next: the foil layers are kept even when none is on (an empty list).
    static Services::Cards::CardDisplayData EntryOf(Platform::Vector2 dot, Platform::Vector2 areaSize,
                                                    std::vector<int32_t> foilLayers, float foilStrength);
    // Every entry keeps its pivot; its foil layers become absent and its strength RESET_FOIL_STRENGTH.
    static void ClearFoilData(CardDisplayDataMap& entries);
    // The sprites still to edit, in order: those without an entry, or whose entry has no foil layers.
    static std::vector<std::string> WorkList(const std::vector<std::string>& spriteNames, const CardDisplayDataMap& entries);
};

}  // namespace VMR::Core::Tools::CenterArt
