/*
 * Declares the client for the player's own account requests, which also serves as the
 * account-language interface of the settings. It holds no state besides the reference to the
 * network system.
 */
#pragma once

#include <optional>
#include <string>

#include "contracts/api/records/FCommandResult.h"
#include "contracts/api/records/FUser.h"
#include "contracts/api/records/FUserProfileStats.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "overlays/settings/system/IAccountLanguage.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}

namespace VMR::Core::Services::User {

// The player's own operations on the API server; answers are passed on unread.
class UserNetService : public IAccountLanguage {
public:
    // Adds no optional by itself, unlike the alias of the same name in PerksNetService, so each
    // signature spells the optional out.
    template <class T>
    using Response = Systems::Network::Http::NetworkResponse<T>;

    using Inject = Platform::Deps<Systems::Network::NetworkSystem>;
    explicit UserNetService(Systems::Network::NetworkSystem& net) : _net(net) {}
    virtual ~UserNetService() = default;

    virtual Platform::Task<Response<std::optional<DTO::TcgApi::FUser>>> GetUserAsync(Platform::CancellationToken token = {});
    virtual Platform::Task<Response<std::optional<DTO::TcgApi::FUserProfileStats>>> GetUserPublicProfileStatsAsync(
        std::string userUuid, Platform::CancellationToken token = {});
    // Default arguments follow the static type of the call: a caller going through
    // IAccountLanguage gets that interface's default, if it has one, and not this one.
    Platform::Task<Response<std::optional<DTO::TcgApi::FCommandResult>>> UpdateLanguageAsync(
        DTO::TcgCommon::LanguageCode language, Platform::CancellationToken token = {}) override;

private:
    Systems::Network::NetworkSystem& _net;
};

}  // namespace VMR::Core::Services::User
