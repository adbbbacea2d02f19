#pragma once

namespace VMR::Core::Services::Settings {

// The settings overlay. Built by the overlay subsystem.
class SettingsService {
public:
    virtual ~SettingsService() = default;
    // Marks the settings as open and adds the "SettingsScene" overlay (fire-and-forget).
    virtual void Open() = 0;
};

}  // namespace VMR::Core::Services::Settings
