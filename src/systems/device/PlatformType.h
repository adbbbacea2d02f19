/*
 * Names the two platform kinds, used for device and display alike, and pairs each with its text
 * for logging.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Device {

enum class PlatformType { Desktop = 0, Mobile = 1 };

constexpr auto JsonEnumTable(PlatformType) {
    using enum PlatformType;
    return Utils::Json::MakeEnumTable<PlatformType>({{Desktop, "Desktop"}, {Mobile, "Mobile"}}).ByName();
}

}  // namespace VMR::Core::Systems::Device
