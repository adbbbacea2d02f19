#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Roles.h"
#include "platform/task/Tasks.h"
#include "systems/device/DeviceQuality.h"
#include "systems/device/SystemInformations.h"
#include "systems/persistance/PersistanceSystem.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Device {

// Describes the hardware and the screen, estimates a coarse quality and holds the show-videos switch
// the card painters read. The switch is read once per launch, when the device settings have loaded.
class QualitySystem final : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "QualityService";

    using Inject = Platform::Deps<Persistance::PersistanceSystem>;
    explicit QualitySystem(Persistance::PersistanceSystem& persistance);

    void Initialize() override;
    void Dispose() override;

    DeviceQuality Quality() const { return _quality; }
    const SystemInformations& Informations() const { return _informations; }
    bool ShowFieldVideos() const { return _showVideos; }
    bool ShowCardVideos() const { return _showVideos; }
    bool ShowAttackInvocationVideos() const { return _showVideos; }

    static SystemInformations GatherInformations();
    static DeviceQuality EstimateQuality(const SystemInformations& informations);

private:
    Platform::Task<> StartAsync(Platform::CancellationToken token);

    Persistance::PersistanceSystem& _persistance;
    Utils::Logging::Log _log{LOG};
    DeviceQuality _quality = DeviceQuality::Low;
    SystemInformations _informations;
    bool _showVideos = false;
    std::unique_ptr<Platform::CancellationTokenSource> _cancellation;
};

}  // namespace VMR::Core::Systems::Device
