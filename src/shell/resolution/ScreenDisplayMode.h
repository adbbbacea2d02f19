/*
 * Defines the display modes and the names they are written as.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Services::Resolution {

// ResolutionScriptable uses these values as list indices, so they have to stay consecutive from 0.
enum class ScreenDisplayMode : int { Fullscreen = 0, Borderless = 1, Windowed = 2 };

constexpr auto JsonEnumTable(ScreenDisplayMode) {
    using enum ScreenDisplayMode;
    return Utils::Json::MakeEnumTable<ScreenDisplayMode>({{Fullscreen, "Fullscreen"}, {Borderless, "Borderless"}, {Windowed, "Windowed"}});
}

}  // namespace VMR::Core::Services::Resolution
