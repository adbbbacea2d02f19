/*
 * Turns the device description into two forms: one line of readable text per hardware group, and
 * JSON through field tables. The table of SystemInformations is the root, and its fields are the
 * six group records, which have tables of their own. Each table is built when its function is
 * first called and is then shared by reference, so callers neither own nor copy it. The text form
 * exists for the groups only, so a full printout has to join their lines itself.
 */
#include "systems/device/SystemInformations.h"
#include "utils/NumberText.h"

#include <charconv>

namespace VMR::Core::Systems::Device {

namespace Json = Utils::Json;


std::string CpuInformations::ToString() const {
    // The label "name" shows the Type member. An unfilled record still prints, as "CPU: name=,
    // count=0, frequency=0".
    return "CPU: name=" + Type + ", count=" + std::to_string(Count) + ", frequency=" + std::to_string(Frequency);
}
std::string GpuInformations::ToString() const {
    // Both ids are printed in decimal beside the text they belong to. The order here is for
    // reading and differs from the order of the JSON table.
    return "GPU: name=" + Name + " (id:" + std::to_string(Id) + "), version=" + Version + ", type=" + Type +
           ", vendor=" + Vendor + " (vendorId:" + std::to_string(VendorId) + ")";
}
std::string MemoryInformations::ToString() const {
    return "Memory: RAM=" + std::to_string(RAM) + " MB, VRAM=" + std::to_string(VRAM) + " MB";
}
std::string DeviceInformations::ToString() const { return "Device: type=" + Type + ", name=" + Name + ", model=" + Model; }
std::string ScreenInformations::ToString() const {
    // ShortestText is used for the float because std::to_string would print six decimals, 96
    // becoming "96.000000".
    return "Screen: Resolution=" + Resolution + ", SafeArea=" + SafeArea + " (dpi:" + Utils::ShortestText(DPI) + ")";
}
std::string OperatingSystemInformations::ToString() const { return "System: OS=" + Name + ", family=" + Family; }

const Json::RecordTable<CpuInformations>& CpuInformations::JsonTable() {
    // A function-local static is initialised once, even when threads race for the first call, and
    // lives until the program ends, so the returned reference stays valid.
    static const Json::RecordTable<CpuInformations> table{Json::Rules::Helper, {
        Json::Field<&CpuInformations::Type>("Type"),
        Json::Field<&CpuInformations::Count>("Count"),
        Json::Field<&CpuInformations::Frequency>("Frequency"),
    }};
    return table;
}
const Json::RecordTable<GpuInformations>& GpuInformations::JsonTable() {
    // The quoted text is the JSON key and is independent of the member pointer beside it: renaming
    // a member leaves the key as it was until the string is edited too.
    static const Json::RecordTable<GpuInformations> table{Json::Rules::Helper, {
        Json::Field<&GpuInformations::Id>("Id"),
        Json::Field<&GpuInformations::Type>("Type"),
        Json::Field<&GpuInformations::Name>("Name"),
        Json::Field<&GpuInformations::Version>("Version"),
        Json::Field<&GpuInformations::Vendor>("Vendor"),
        Json::Field<&GpuInformations::VendorId>("VendorId"),
    }};
    return table;
}
const Json::RecordTable<MemoryInformations>& MemoryInformations::JsonTable() {
    static const Json::RecordTable<MemoryInformations> table{Json::Rules::Helper, {
        Json::Field<&MemoryInformations::RAM>("RAM"),
        Json::Field<&MemoryInformations::VRAM>("VRAM"),
    }};
    return table;
}
const Json::RecordTable<DeviceInformations>& DeviceInformations::JsonTable() {
    static const Json::RecordTable<DeviceInformations> table{Json::Rules::Helper, {
        Json::Field<&DeviceInformations::Type>("Type"),
        Json::Field<&DeviceInformations::Name>("Name"),
        Json::Field<&DeviceInformations::Model>("Model"),
    }};
    return table;
}
const Json::RecordTable<ScreenInformations>& ScreenInformations::JsonTable() {
    static const Json::RecordTable<ScreenInformations> table{Json::Rules::Helper, {
        Json::Field<&ScreenInformations::Resolution>("Resolution"),
        Json::Field<&ScreenInformations::DPI>("DPI"),
        Json::Field<&ScreenInformations::SafeArea>("SafeArea"),
    }};
    return table;
}
const Json::RecordTable<OperatingSystemInformations>& OperatingSystemInformations::JsonTable() {
    static const Json::RecordTable<OperatingSystemInformations> table{Json::Rules::Helper, {
        Json::Field<&OperatingSystemInformations::Name>("Name"),
        Json::Field<&OperatingSystemInformations::Family>("Family"),
    }};
    return table;
}
const Json::RecordTable<SystemInformations>& SystemInformations::JsonTable() {
    // These fields are records rather than plain values, so a new group needs its own JsonTable as
    // well as a row here.
    static const Json::RecordTable<SystemInformations> table{Json::Rules::Helper, {
        Json::Field<&SystemInformations::CPU>("CPU"),
        Json::Field<&SystemInformations::GPU>("GPU"),
        Json::Field<&SystemInformations::Memory>("Memory"),
        Json::Field<&SystemInformations::Device>("Device"),
        Json::Field<&SystemInformations::Screen>("Screen"),
        Json::Field<&SystemInformations::OS>("OS"),
    }};
    return table;
}

}  // namespace VMR::Core::Systems::Device
