#pragma once

#include <string_view>

#include "platform/di/Di.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}

namespace VMR::Core::Services::Settings {

// The settings overlay's entry point for every flow that opens it. It only records whether the overlay
// was asked open; the navigation refuses a second copy of the scene.
class SettingsService {
public:
    static constexpr std::string_view SCENE = "SettingsScene";

    using Inject = Platform::Deps<Navigation::NavigationService>;
    explicit SettingsService(Navigation::NavigationService& nav) : _nav(&nav) {}
    virtual ~SettingsService() = default;
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;

    // Both return at once; the scene is added or removed on later frames.
    virtual void Open();
    virtual void Close();
    bool IsOpened() const { return _isOpened; }

protected:
    // For doubles that only record the calls.
    SettingsService() = default;

private:
    Navigation::NavigationService* _nav = nullptr;
    bool _isOpened = false;
};

}  // namespace VMR::Core::Services::Settings
