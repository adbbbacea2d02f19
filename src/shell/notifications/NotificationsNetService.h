#pragma once

#include <string>
#include <vector>

#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::Notifications {

// Registers the device's push-messaging token with the API server for the signed-in player. Each call is
// one mutation; its response carries the server's success flag as data.
class NotificationsNetService {
public:
    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit NotificationsNetService(Systems::Network::NetworkSystem& net) : _net(net) {}

    Platform::Task<Systems::Network::Http::NetworkResponse<bool>> LinkDeviceTokenAsync(
        std::string deviceToken, Platform::CancellationToken token = {});
    Platform::Task<Systems::Network::Http::NetworkResponse<bool>> UnlinkDeviceTokenAsync(
        std::string deviceToken, Platform::CancellationToken token = {});
    Platform::Task<Systems::Network::Http::NetworkResponse<bool>> SynchronizeDeviceTokenAsync(
        std::string deviceToken, std::vector<std::string> userUuids, Platform::CancellationToken token = {});

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::Notifications
