/*
 * Defines the filter values and the names that go with them.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Transition::Settings {

// The colour-blind filters of the duel's glow colours, stored by name.
enum class ColorblindMode : int { None = 0, Deuteranopic = 1, Protanopic = 2, Tritanopic = 3, Monochromatic = 4 };

// Keep the rows in the order of the enum values: SettingsAccessibilityManager builds the dropdown
// by walking this table, and the selected index is cast straight back, so row 2 must be
// Protanopic. The names also go into its localization keys.
constexpr auto JsonEnumTable(ColorblindMode) {
    using enum ColorblindMode;
    return Utils::Json::MakeEnumTable<ColorblindMode>({{None, "None"},
                                                       {Deuteranopic, "Deuteranopic"},
                                                       {Protanopic, "Protanopic"},
                                                       {Tritanopic, "Tritanopic"},
                                                       {Monochromatic, "Monochromatic"}});
}

}  // namespace VMR::Core::Scenes::Transition::Settings
