#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/di/Roles.h"
#include "platform/push/NotificationPermission.h"
#include "platform/push/PushMessaging.h"
#include "platform/rx/Disposable.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Device {

// Asks for the notification permission, starts the push service and keeps the device's registration
// token, which the sign-in flow sends to the API server.
// A LifetimeOwner as well: tests make it by hand, and its start must not resume into it once disposed.
class NotificationsSystem final : public Platform::IInitializable, public Platform::IDisposable, public Platform::LifetimeOwner {
public:
    static constexpr std::string_view LOG = "NotificationsSystem";

    using Inject = Platform::Deps<Platform::PushMessaging, Platform::NotificationPermission>;
    NotificationsSystem(Platform::PushMessaging& push, Platform::NotificationPermission& permission);

    void Initialize() override;
    void Dispose() override;

    // Absent until the push service has delivered a token.
    const std::optional<std::string>& DeviceToken() const { return _deviceToken; }

    void OnTokenReceived(const Platform::TokenReceivedEventArgs& args);
    void OnMessageReceived(const Platform::PushMessage& message);

private:
    Platform::Task<> StartPushServiceAsync();

    Platform::PushMessaging& _push;
    Platform::NotificationPermission& _permission;
    Utils::Logging::Log _log{LOG};
    std::optional<std::string> _deviceToken;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Systems::Device
