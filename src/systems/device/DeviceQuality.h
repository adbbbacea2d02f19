/*
 * Grades devices in three steps and pairs each grade with its text name, which QualitySystem's log
 * line uses.
 */
#pragma once

#include "utils/json/EnumTable.h"

namespace VMR::Core::Systems::Device {

enum class DeviceQuality { Low = 0, Medium = 1, High = 2 };

constexpr auto JsonEnumTable(DeviceQuality) {
    using enum DeviceQuality;
    return Utils::Json::MakeEnumTable<DeviceQuality>({{Low, "Low"}, {Medium, "Medium"}, {High, "High"}}).ByName();
}

}  // namespace VMR::Core::Systems::Device
