#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/AnalyticsService.h"
#include "platform/di/Roles.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Analytics {

// Starts the engine's online services and switches analytics collection on at sign-in and off at
// sign-out, once the services have started.
// A LifetimeOwner as well: tests make it by hand, and its start must not resume into it once disposed.
class AnalyticsSystem final : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "AnalyticsSystem";
    static constexpr std::string_view LIVE_SERVICES_ENVIRONMENT = "production";

    using Inject = Platform::Deps<Platform::AnalyticsService>;
    explicit AnalyticsSystem(Platform::AnalyticsService& service);

    void Initialize() override;
    void Dispose() override;

    Platform::Task<> InitServicesAsync();
    void StartDataCollection();
    void StopDataCollection();
    void RequestDataDeletion();

    // Absent while the services start; then whether they did.
    std::optional<bool> IsSuccessfullyInitialized() const { return _isSuccessfullyInitialized; }
    bool IsDataCollectionStarted() const { return _isDataCollectionStarted; }

    // The name the online services know an environment by.
    static std::string ServicesEnvironmentName(std::string_view environment);

private:
    Platform::AnalyticsService& _service;
    Utils::Logging::Log _log{LOG};
    std::optional<bool> _isSuccessfullyInitialized;
    bool _isDataCollectionStarted = false;
};

}  // namespace VMR::Core::Systems::Analytics
