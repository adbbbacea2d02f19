#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "account/AuthNetServiceV2.h"
#include "account/auth/OAuth2Records.h"
#include "contracts/api/records/FCommandResult.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Di.h"
#include "platform/net/HttpResponse.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}

namespace VMR::Core::Scenes::Main::Auth::Service {

// The client's link to the device-code sign-in service (device codes, tokens, one-time login codes),
// the two mutations sent on entering the app, and the log-out that undoes a sign-in. It keeps no state:
// each request stands alone, and none of them writes a token, a device code or a login code to the log.
class AuthNetServiceV2 final : public Services::Network::Auth::AuthNetServiceV2 {
public:
    static constexpr std::string_view LOG = "AuthNetServiceV2";
    static constexpr std::string_view CLIENT_ID_FORMAT = "{0}-tcg-client-vellmoor";
    static constexpr std::string_view SSO_FORMAT = "{0}-sso-vellmoor";
    static constexpr std::string_view SCOPE = "vmr:tavrin:account vmr:tcg:account vmr:tcg:game";
    static constexpr std::string_view GRANT_TYPE = "device_code";
    // Below the environment's sign-in host.
    static constexpr std::string_view OAUTH2_DEVICE_CODE_PATH = "/api/oauth2/device";
    static constexpr std::string_view OAUTH2_ACCESS_TOKEN_PATH = "/api/oauth2/token";
    static constexpr std::string_view OAUTH2_LOGIN_CODE_PATH = "/api/oauth2/create-login-code";

    using Inject = Platform::Deps<Systems::Network::NetworkSystem, Services::Persistance::PersistanceService,
                                  Platform::DiContainer>;
    AuthNetServiceV2(Systems::Network::NetworkSystem& network, Services::Persistance::PersistanceService& persistance,
                     Platform::DiContainer& container);

    // Nothing on any failure or cancellation.
    Platform::Task<std::optional<Logic::OAuth2DeviceCodeResponse>> GetOAuth2DeviceCodeAsync(
        std::optional<std::string> provider, Platform::CancellationToken token);
    // The token, or the refusal read from a failed JSON answer (a plain failure otherwise).
    Platform::Task<Logic::OAuth2AccessTokenResult> GetOAuth2AccessTokenAsync(std::string deviceCode,
                                                                             Platform::CancellationToken token);
    Platform::Task<std::optional<std::string>> GetLoginCodeAsync(Platform::CancellationToken token) override;

    // True when the server confirmed the notification.
    Platform::Task<Systems::Network::Http::NetworkResponse<bool>> UserOnOpenGameAsync(std::optional<std::string> deviceToken,
                                                                                      Platform::CancellationToken token);
    Platform::Task<Systems::Network::Http::NetworkResponse<std::optional<DTO::TcgApi::FCommandResult>>> UpdateUserLanguageAsync(
        DTO::TcgCommon::LanguageCode language, Platform::CancellationToken token);

    void Logout() override;

    // The compact bodies of the three requests for an environment.
    static std::string DeviceCodeBody(std::string_view environment, const std::optional<std::string>& provider);
    static std::string AccessTokenBody(std::string_view environment, const std::string& deviceCode);
    static std::string LoginCodeBody(std::string_view environment);
    // The refusal named by the "error" member of a failed answer's body.
    static Logic::OAuth2TokenRefusal RefusalOf(std::string_view body);

private:
    // The answer of one POST, whatever its status; nothing when it was not sent, not answered or
    // cancelled (failures logged).
    Platform::Task<std::optional<Platform::HttpResponse>> PostAsync(std::string_view path, std::string body,
                                                                    Platform::CancellationToken token);

    Systems::Network::NetworkSystem& _network;
    Services::Persistance::PersistanceService& _persistance;
    Platform::DiContainer& _container;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Scenes::Main::Auth::Service
