#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/task/Task.h"

namespace VMR::Platform {

// The online services could not start; `Inner` names the underlying cause.
class ServicesInitializationException : public std::runtime_error {
public:
    ServicesInitializationException(const std::string& message, std::string inner)
        : std::runtime_error(message), Inner(std::move(inner)) {}
    std::string Inner;
};

// The engine's online services and their analytics. Nothing leaves this machine: the stand-in records
// each call so a test can read what the client asked for.
class AnalyticsService : public LifetimeOwner {
public:
    AnalyticsService() = default;
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Completes on a later frame (after the configured number of frames); faults with
    // ServicesInitializationException when told to fail.
    Task<> InitializeServicesAsync(const std::string& environmentName);
    void StartDataCollection();
    void StopDataCollection();
    void RequestDataDeletion();

    bool IsInitialized() const { return _initialized; }
    bool IsCollecting() const { return _collecting; }
    const std::string& EnvironmentName() const { return _environment; }
    // Every call in order: "InitializeServices:<environment>", "StartDataCollection", "StopDataCollection",
    // "RequestDataDeletion".
    const std::vector<std::string>& Calls() const { return _calls; }

    // --- the stand-in's controls
    void SetInitializationFailure(std::string message, std::string inner = {});
    void SetInitializationFrames(int frames) { _frames = frames < 1 ? 1 : frames; }

private:
    bool _initialized = false;
    bool _collecting = false;
    std::string _environment;
    std::vector<std::string> _calls;
    std::string _failure;
    std::string _failureInner;
    int _frames = 1;
};

}  // namespace VMR::Platform
