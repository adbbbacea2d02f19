/*
 * Converts between a dot on the art area and the fractions stored for it, and decides which
 * sprites still need work. DotOf undoes PivotOf, so a pivot recorded at one area size can be shown
 * at another. The functions share no state; the entries map is keyed by what GetIanFromSpriteName
 * returns.
 */
#include "tools/centerart/CenterArtRules.h"

namespace VMR::Core::Tools::CenterArt {

using Services::Cards::CardDisplayData;
using Services::Cards::Pivot;

std::string CenterArtRules::GetIanFromSpriteName(std::string_view spriteName) {
    // Without a dash, find gives npos and substr takes the rest: "12-a" becomes "12", "12" stays
    // whole.
    return std::string(spriteName.substr(0, spriteName.find('-')));
}

Platform::Vector2 CenterArtRules::DotFromLocalPoint(Platform::Vector2 localPoint, Platform::Vector2 areaSize) {
    // On a 200 x 100 area the centre (0, 0) becomes (100, 50). Points outside the area are not
    // clamped.
    return {localPoint.x + areaSize.x / 2.0f, localPoint.y + areaSize.y / 2.0f};
}

Pivot CenterArtRules::PivotOf(Platform::Vector2 dot, Platform::Vector2 areaSize) {
    Pivot pivot;
    // x = 50 on a width of 200 gives 0.25, which DotOf turns into 100 on a width of 400.
    pivot.X = areaSize.x > 0.0f ? dot.x / areaSize.x : 0.0f;
    pivot.Y = areaSize.y > 0.0f ? dot.y / areaSize.y : 0.0f;
    return pivot;
}

Platform::Vector2 CenterArtRules::DotOf(const Pivot& pivot, Platform::Vector2 areaSize) {
    return {pivot.X * areaSize.x, pivot.Y * areaSize.y};
}

CardDisplayData CenterArtRules::EntryOf(Platform::Vector2 dot, Platform::Vector2 areaSize, std::vector<int32_t> foilLayers,
                                        float foilStrength) {
    const auto pivot = PivotOf(dot, areaSize);
    CardDisplayData entry;
    entry.PivotX = pivot.X;
    entry.PivotY = pivot.Y;
    entry.FoilLayers = std::move(foilLayers);
    entry.FoilStrength = foilStrength;
    return entry;
}

void CenterArtRules::ClearFoilData(CardDisplayDataMap& entries) {
    for (auto& [ian, entry] : entries) {
        // Absent, not an empty list: WorkList takes an empty list as finished and would skip the
        // sprite.
        entry.FoilLayers.reset();
        entry.FoilStrength = RESET_FOIL_STRENGTH;
    }
}

std::vector<std::string> CenterArtRules::WorkList(const std::vector<std::string>& spriteNames,
                                                  const CardDisplayDataMap& entries) {
    std::vector<std::string> work;
    for (const auto& name : spriteNames) {
        const auto found = entries.find(GetIanFromSpriteName(name));
        if (found == entries.end() || !found->second.FoilLayers) work.push_back(name);
    }
    return work;
}

}  // namespace VMR::Core::Tools::CenterArt
