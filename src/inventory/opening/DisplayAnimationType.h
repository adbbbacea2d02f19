#pragma once

#include <cstdint>

#include "utils/json/EnumTable.h"

namespace VMR::Core::Scenes::Transition::DisplayAnimation::Asset {

// The three display-box variants; each has its own box objects and opening sound.
enum class DisplayAnimationType : int32_t { DISPLAY_24 = 0, DISPLAY_48 = 1, DISPLAY_96 = 2 };

constexpr auto JsonEnumTable(DisplayAnimationType) {
    using enum DisplayAnimationType;
    return Utils::Json::MakeEnumTable<DisplayAnimationType>({{DISPLAY_24, "DISPLAY_24"}, {DISPLAY_48, "DISPLAY_48"}, {DISPLAY_96, "DISPLAY_96"}});
}

}  // namespace VMR::Core::Scenes::Transition::DisplayAnimation::Asset
