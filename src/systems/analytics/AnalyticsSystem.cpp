/*
 * Runs the services' start as an unawaited task and gates collection and deletion on its outcome.
 * Calls made before that outcome is known, or after a failure, are dropped and not queued, so an
 * early caller has to call again.
 */
#include "systems/analytics/AnalyticsSystem.h"

#include "utils/env/EnvUtils.h"

namespace VMR::Core::Systems::Analytics {

AnalyticsSystem::AnalyticsSystem(Platform::AnalyticsService& service) : _service(service) {}

void AnalyticsSystem::Initialize() { InitServicesAsync().Forget(); }

void AnalyticsSystem::Dispose() { EndLifetime(); }

std::string AnalyticsSystem::ServicesEnvironmentName(std::string_view environment) {
    // Only the LIVE name is translated, to "production"; other names pass through unchanged.
    return environment == Utils::Env::EnvUtils::LIVE ? std::string(LIVE_SERVICES_ENVIRONMENT) : std::string(environment);
}

Platform::Task<> AnalyticsSystem::InitServicesAsync() {
    const auto environment = ServicesEnvironmentName(Utils::Env::EnvUtils::GetEnvName());
    try {
        co_await _service.InitializeServicesAsync(environment);
    } catch (const Platform::OperationCanceledException&) {
        // A cancelled start is no failure: it is passed on unlogged and the outcome stays absent.
        throw;
    } catch (const Platform::ServicesInitializationException& error) {
        _log.Error("Failed to init service : " + error.Inner + " " + error.what());
        _isSuccessfullyInitialized = false;
        co_return;
    } catch (const std::exception& error) {
        _log.Error(std::string("Failed to init service :  ") + error.what());
        _isSuccessfullyInitialized = false;
        co_return;
    }
    _isSuccessfullyInitialized = true;
}

void AnalyticsSystem::StartDataCollection() {
    // Compared with true because an optional that holds false would itself test as true.
    if (_isSuccessfullyInitialized != true) return;
    _isDataCollectionStarted = true;
    _service.StartDataCollection();
}

void AnalyticsSystem::StopDataCollection() {
    // A stop without a matching start, or a second stop, does not reach the service.
    if (_isSuccessfullyInitialized != true || !_isDataCollectionStarted) return;
    _isDataCollectionStarted = false;
    _service.StopDataCollection();
}

void AnalyticsSystem::RequestDataDeletion() {
    if (_isSuccessfullyInitialized != true) return;
    _service.RequestDataDeletion();
}

}  // namespace VMR::Core::Systems::Analytics
