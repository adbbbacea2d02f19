/*
 * Logs the calls made to it in order and tracks whether the services are initialized and
 * collecting. Initialization waits the set number of frames, then either throws the configured
 * failure or marks the services ready.
 */
#include "platform/analytics/AnalyticsService.h"

#include "platform/task/Awaiters.h"

namespace VMR::Platform {

void AnalyticsService::SetInitializationFailure(std::string message, std::string inner) {
    _failure = std::move(message);
    _failureInner = std::move(inner);
}

Task<> AnalyticsService::InitializeServicesAsync(const std::string& environmentName) {
    _environment = environmentName;
    _calls.push_back("InitializeServices:" + environmentName);
    // Copied before the wait, so a failure set meanwhile applies to the next initialization.
    const std::string failure = _failure;
    const std::string inner = _failureInner;
    co_await DelayFrame(_frames);
    // An empty message means success, even when an inner cause is set.
    if (!failure.empty()) throw ServicesInitializationException(failure, inner);
    _initialized = true;
}

void AnalyticsService::StartDataCollection() {
    _calls.push_back("StartDataCollection");
    _collecting = true;
}

void AnalyticsService::StopDataCollection() {
    _calls.push_back("StopDataCollection");
    _collecting = false;
}

void AnalyticsService::RequestDataDeletion() { _calls.push_back("RequestDataDeletion"); }

}  // namespace VMR::Platform
