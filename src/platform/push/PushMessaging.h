#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/rx/Subject.h"
#include "platform/task/Task.h"

namespace VMR::Platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view ToString(DependencyStatus status);

struct TokenReceivedEventArgs {
    std::string Token;
};

struct PushMessage {
    std::string From;
    std::string MessageId;
    std::map<std::string, std::string> Data;
};

// The dependency check of the push service could not run at all.
class PushServiceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The device's push-messaging service. There is none on this machine: this one hands out the token and
// the messages a test (or an offline run) gives it, on a later frame, as the real service would deliver
// them between frames.
class PushMessaging : public LifetimeOwner {
public:
    PushMessaging() = default;
    PushMessaging(const PushMessaging&) = delete;
    PushMessaging& operator=(const PushMessaging&) = delete;

    // Completes on a later frame with the service's status; faults with PushServiceException when the
    // check itself fails.
    Task<DependencyStatus> CheckAndFixDependenciesAsync();

    Subject<TokenReceivedEventArgs> TokenReceived;
    Subject<PushMessage> MessageReceived;

    // The token delivered last; absent until one was.
    const std::optional<std::string>& Token() const { return _token; }

    // --- the stand-in's controls
    void SetDependencyStatus(DependencyStatus status) { _status = status; }
    void SetDependencyCheckFailure(std::string message) { _checkFailure = std::move(message); }
    // Delivered through TokenReceived on a later frame.
    void SetToken(std::string token);
    void DeliverMessage(PushMessage message);
    int DependencyChecks() const { return _checks; }

private:
    void Later(std::function<void()> action);

    DependencyStatus _status = DependencyStatus::Available;
    std::string _checkFailure;
    std::optional<std::string> _token;
    int _checks = 0;
};

}  // namespace VMR::Platform
