/*
 * Sends the three device-token mutations through the shared NetworkSystem and reduces each typed
 * answer to one bool. Every method follows the same path: fill the operation's variables, wrap
 * them in a request, and pass a projection that reads the operation's own response field. The
 * service keeps no token or result between calls.
 */
#include "shell/notifications/NotificationsNetService.h"

#include "contracts/api/operations/MobileNotificationStoreDeviceTokenGQL.h"
#include "contracts/api/operations/MobileNotificationSyncDeviceTokenGQL.h"
#include "contracts/api/operations/MobileNotificationUnlinkDeviceTokenGQL.h"
#include "contracts/api/records/FSuccess.h"
#include "net/NetworkSystem.h"

namespace VMR::Core::Services::Notifications {

using Systems::Network::Http::NetworkResponse;

namespace {

// An absent answer counts as failure, just like an answer whose Success is false, so callers can't
// tell the two apart from the bool.
bool Succeeded(const std::optional<DTO::TcgApi::FSuccess>& answer) { return answer && answer->Success; }

}  // namespace

Platform::Task<NetworkResponse<bool>> NotificationsNetService::LinkDeviceTokenAsync(std::string deviceToken,
                                                                                  Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MobileNotificationStoreDeviceTokenGQL;
    GQL::Variables variables;
    variables.Input.Token = std::move(deviceToken);
    // The task is returned rather than awaited here, so nothing in this frame has to outlive the
    // call: the request takes over the variables and the projection captures nothing.
    return _net.RequestApiAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return Succeeded(response.MobileNotificationStoreDeviceToken); },
        std::move(token));
}

Platform::Task<NetworkResponse<bool>> NotificationsNetService::UnlinkDeviceTokenAsync(std::string deviceToken,
                                                                                    Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MobileNotificationUnlinkDeviceTokenGQL;
    GQL::Variables variables;
    variables.Input.Token = std::move(deviceToken);
    // The projection has to read the field of this same mutation, since each operation has its own
    // Response type.
    return _net.RequestApiAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return Succeeded(response.MobileNotificationUnlinkDeviceToken); },
        std::move(token));
}

Platform::Task<NetworkResponse<bool>> NotificationsNetService::SynchronizeDeviceTokenAsync(
    std::string deviceToken, std::vector<std::string> userUuids, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::MobileNotificationSyncDeviceTokenGQL;
    GQL::Variables variables;
    variables.Input.Token = std::move(deviceToken);
    // The list goes out as given, an empty one included; this is the only one of the three
    // mutations that names users.
    variables.Input.UserUuids = std::move(userUuids);
    return _net.RequestApiAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return Succeeded(response.MobileNotificationSyncDeviceToken); },
        std::move(token));
}

}  // namespace VMR::Core::Services::Notifications
