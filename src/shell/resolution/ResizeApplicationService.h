#pragma once

#include <string_view>

#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Systems::Device {
class PlatformSystem;
}

namespace VMR::Core::Services::ResizeApplication {

// Keeps the desktop window from becoming taller than 9:20. Not bound by the composition root, so
// inactive in this client; kept ready for builds that want it.
class ResizeApplicationService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ResizeApplicationService";
    static constexpr int RESOLUTION = 320;

    using Inject = Platform::Deps<Systems::Device::PlatformSystem>;
    explicit ResizeApplicationService(Systems::Device::PlatformSystem& platform) : _platform(platform) {}

    void Initialize() override;
    void OnResize();
    void Dispose() override;

private:
    static bool IsActiveHere();

    Systems::Device::PlatformSystem& _platform;
    Platform::Disposable _subscription;
};

}  // namespace VMR::Core::Services::ResizeApplication
