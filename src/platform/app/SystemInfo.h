#pragma once

#include <string>

namespace VMR::Platform {

// Device facts. Defaults come from the host where it tells them; tests replace them with Set.
class SystemInfo {
public:
    struct Facts {
        std::string DeviceModel;
        std::string DeviceName;
        std::string OperatingSystem;
        int SystemMemorySizeMb = 0;
        std::string GraphicsDeviceName = "Headless";
        int GraphicsMemorySizeMb = 0;
        std::string ProcessorType;
        int ProcessorCount = 1;
        // In [0, 1]; -1 when the device has no battery or does not say.
        float BatteryLevel = -1.0f;
    };

    static const Facts& Get();
    static void Set(Facts facts);
    static void Reset();

    static const std::string& DeviceModel() { return Get().DeviceModel; }
    static const std::string& OperatingSystem() { return Get().OperatingSystem; }
    static int SystemMemorySize() { return Get().SystemMemorySizeMb; }
    static const std::string& GraphicsDeviceName() { return Get().GraphicsDeviceName; }
    static float BatteryLevel() { return Get().BatteryLevel; }
};

}  // namespace VMR::Platform
