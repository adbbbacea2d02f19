/*
 * Plain value records for a device description, one per hardware group, gathered in
 * SystemInformations. The numbers start at zero and the texts empty, so a record that was never
 * filled can still be printed or serialised. A member added here reaches the JSON or the text only
 * once its JsonTable or ToString lists it.
 */
#pragma once

#include <string>

#include "utils/json/Json.h"

namespace VMR::Core::Systems::Device {

struct CpuInformations {
    std::string Type;
    int Count = 0;
    int Frequency = 0;
    std::string ToString() const;
    static const Utils::Json::RecordTable<CpuInformations>& JsonTable();
};

struct GpuInformations {
    int Id = 0;
    std::string Type;
    std::string Name;
    std::string Version;
    std::string Vendor;
    int VendorId = 0;
    std::string ToString() const;
    static const Utils::Json::RecordTable<GpuInformations>& JsonTable();
};

struct MemoryInformations {
    // Both sizes are in megabytes, the unit ToString prints after them.
    int RAM = 0;
    int VRAM = 0;
    std::string ToString() const;
    static const Utils::Json::RecordTable<MemoryInformations>& JsonTable();
};

struct DeviceInformations {
    std::string Type;
    std::string Name;
    std::string Model;
    std::string ToString() const;
    static const Utils::Json::RecordTable<DeviceInformations>& JsonTable();
};

struct ScreenInformations {
    // Resolution and SafeArea are held as finished text and printed unchanged; DPI alone stays
    // numeric.
    std::string Resolution;
    float DPI = 0.0f;
    std::string SafeArea;
    std::string ToString() const;
    static const Utils::Json::RecordTable<ScreenInformations>& JsonTable();
};

struct OperatingSystemInformations {
    std::string Name;
    std::string Family;
    std::string ToString() const;
    static const Utils::Json::RecordTable<OperatingSystemInformations>& JsonTable();
};

// The device description the bug report uploads; member and field names are its JSON keys.
struct SystemInformations {
    CpuInformations CPU;
    GpuInformations GPU;
    MemoryInformations Memory;
    DeviceInformations Device;
    ScreenInformations Screen;
    OperatingSystemInformations OS;
    static const Utils::Json::RecordTable<SystemInformations>& JsonTable();
};

}  // namespace VMR::Core::Systems::Device
