/*
 * Sends the requests of the device-code sign-in and the two account mutations, and clears a
 * signed-in session on log-out. The three sign-in calls share one path: a static builder makes the
 * JSON body for the environment, PostAsync sends it, and the caller judges the status and parses
 * the answer. The mutations bypass PostAsync and go through the network system's own API request.
 * A body that cannot be built, a failed exchange and a cancelled one all reach the sign-in callers
 * as the same empty answer.
 */
#include "account/auth/AuthNetServiceV2.h"

#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "contracts/api/operations/UserOnOpenGameGQL.h"
#include "contracts/api/operations/UserUpdateOneGQL.h"
#include "net/NetworkSystem.h"
#include "platform/net/HttpRequest.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/env/NetworkConfig.h"
#include "utils/JSON.h"
#include "utils/env/EnvUtils.h"

namespace VMR::Core::Scenes::Main::Auth::Service {

using namespace Logic;
using Systems::Network::NetworkConfig;
using Systems::Network::Http::NetworkResponse;

namespace {

constexpr std::string_view MEDIA_TYPE = "application/json";

// Failure is reported as an empty string, which PostAsync treats as nothing to send. The clearing
// drops any part written before serialization failed.
template <class T>
std::string Compact(const T& record) {
    std::string json;
    if (!Utils::JSON::TrySerialize(record, json)) json.clear();
    return json;
}

// The environment's name takes the place of {0}: for an environment called dev, the client id
// begins with dev-tcg-client.
std::string Filled(std::string_view format, std::string_view environment) {
    return NetworkConfig::Fill(format, environment);
}

}  // namespace

AuthNetServiceV2::AuthNetServiceV2(Systems::Network::NetworkSystem& network,
                                   Services::Persistance::PersistanceService& persistance, Platform::DiContainer& container)
    : _network(network), _persistance(persistance), _container(container) {}

std::string AuthNetServiceV2::DeviceCodeBody(std::string_view environment, const std::optional<std::string>& provider) {
    OAuth2DeviceCodeInput input;
    input.ClientId = Filled(CLIENT_ID_FORMAT, environment);
    input.Scope = std::string(SCOPE);
    // A missing provider stays a missing value in the record; it is not turned into an empty
    // string.
    input.Provider = provider;
    return Compact(input);
}

std::string AuthNetServiceV2::AccessTokenBody(std::string_view environment, const std::string& deviceCode) {
    OAuth2DAccessTokenInput input;
    input.ClientId = Filled(CLIENT_ID_FORMAT, environment);
    input.GrantType = std::string(GRANT_TYPE);
    input.DeviceCode = deviceCode;
    return Compact(input);
}

std::string AuthNetServiceV2::LoginCodeBody(std::string_view environment) {
    OAuth2LoginCodeInput input;
    // The login code is requested for the single sign-on client, not for the client id that the
    // other two bodies carry.
    input.TagetClientId = Filled(SSO_FORMAT, environment);
    return Compact(input);
}

// Tells the refusals that a polling caller can wait out (Pending, SlowDown) from those that end
// the attempt. A body of {"error":"slow_down"} gives SlowDown; an empty body, an HTML page,
// leading white space or an unknown error word gives Failure.
OAuth2TokenRefusal AuthNetServiceV2::RefusalOf(std::string_view body) {
    // Checked before reading, so that a body of another shape logs no parse error of its own.
    if (body.empty() || body.front() != '{') return OAuth2TokenRefusal::Failure;
    OAuth2ErrorResponse error;
    if (!Utils::JSON::TryDeserialize(body, error)) return OAuth2TokenRefusal::Failure;
    if (error.Error == "authorization_pending") return OAuth2TokenRefusal::Pending;
    if (error.Error == "slow_down") return OAuth2TokenRefusal::SlowDown;
    if (error.Error == "expired_token") return OAuth2TokenRefusal::Expired;
    if (error.Error == "access_denied") return OAuth2TokenRefusal::Denied;
    return OAuth2TokenRefusal::Failure;
}

// The status is left to the callers because a refused token request carries its reason in the body
// of a failed answer. The path is kept as a view by the coroutine, so it must outlive the task;
// the constants passed here do.
Platform::Task<std::optional<Platform::HttpResponse>> AuthNetServiceV2::PostAsync(std::string_view path, std::string body,
                                                                                  Platform::CancellationToken token) {
    // An empty body means that Compact could not serialize the record.
    if (body.empty()) co_return std::nullopt;
    auto* http = _network.Http();
    if (!http) {
        _log.Error("The HTTP client is not ready");
        co_return std::nullopt;
    }
    // The host is read from the current configuration at each request. The path is appended as it
    // is and brings its own leading slash.
    const std::string url = _network.Config().Current().SignIn + std::string(path);
    auto request = Platform::HttpRequest::Post(url, std::move(body), std::string(MEDIA_TYPE));
    Platform::HttpResponse answer;
    try {
        auto sending = http->SendAsync(std::move(request), token);
        answer = co_await sending;
    } catch (const Platform::OperationCanceledException& canceled) {
        // The HTTP client reports a cancellation in flight as a failure of its own.
        _log.Error(canceled.what());
        co_return std::nullopt;
    }
    // A body cut or unreadable while it arrives comes back as a failed exchange, like a dropped one.
    if (!answer.HasResponse()) {
        _log.Error(answer.ErrorMessage.empty() ? std::string(Platform::ToString(answer.Error)) : answer.ErrorMessage);
        co_return std::nullopt;
    }
    // A cancellation that arrives together with a complete answer still wins, so a caller that has
    // given up gets nothing to act on.
    if (token.IsCancellationRequested()) co_return std::nullopt;
    co_return answer;
}

Platform::Task<std::optional<OAuth2DeviceCodeResponse>> AuthNetServiceV2::GetOAuth2DeviceCodeAsync(
    std::optional<std::string> provider, Platform::CancellationToken token) {
    auto posting = PostAsync(OAUTH2_DEVICE_CODE_PATH, DeviceCodeBody(Utils::Env::EnvUtils::GetEnvName(), provider), token);
    const auto answer = co_await posting;
    if (!answer || !answer->IsSuccessStatus()) co_return std::nullopt;
    OAuth2DeviceCodeResponse response;
    if (!Utils::JSON::TryDeserialize(answer->Body, response)) co_return std::nullopt;
    co_return response;
}

Platform::Task<OAuth2AccessTokenResult> AuthNetServiceV2::GetOAuth2AccessTokenAsync(std::string deviceCode,
                                                                                    Platform::CancellationToken token) {
    auto posting = PostAsync(OAUTH2_ACCESS_TOKEN_PATH, AccessTokenBody(Utils::Env::EnvUtils::GetEnvName(), deviceCode), token);
    const auto answer = co_await posting;
    // The default result is returned both when there is no answer and when a successful answer
    // cannot be parsed. Refusal is set here only from a failed status.
    OAuth2AccessTokenResult result;
    if (!answer) co_return result;
    if (!answer->IsSuccessStatus()) {
        result.Refusal = RefusalOf(answer->Body);
        co_return result;
    }
    OAuth2AccessTokenResponse response;
    if (Utils::JSON::TryDeserialize(answer->Body, response)) result.Response = std::move(response);
    co_return result;
}

Platform::Task<std::optional<std::string>> AuthNetServiceV2::GetLoginCodeAsync(Platform::CancellationToken token) {
    auto posting = PostAsync(OAUTH2_LOGIN_CODE_PATH, LoginCodeBody(Utils::Env::EnvUtils::GetEnvName()), token);
    const auto answer = co_await posting;
    if (!answer || !answer->IsSuccessStatus()) co_return std::nullopt;
    OAuth2LoginCodeResponse response;
    if (!Utils::JSON::TryDeserialize(answer->Body, response)) co_return std::nullopt;
    co_return response.LoginCode;
}

// True needs both the result object and its success flag; an answer without the object counts as
// false.
Platform::Task<NetworkResponse<bool>> AuthNetServiceV2::UserOnOpenGameAsync(std::optional<std::string> deviceToken,
                                                                            Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserOnOpenGameGQL;
    GQL::Variables variables;
    variables.Input.Token = std::move(deviceToken);
    return _network.RequestApiAsync<GQL::Response, bool>(
        GQL::Request(std::move(variables)),
        [](const GQL::Response& response) { return response.UserOnOpenGame && response.UserOnOpenGame->Success; },
        std::move(token));
}

// Sets just the language in the update input. A response without a result stays an empty optional
// for the caller to check.
Platform::Task<NetworkResponse<std::optional<DTO::TcgApi::FCommandResult>>> AuthNetServiceV2::UpdateUserLanguageAsync(
    DTO::TcgCommon::LanguageCode language, Platform::CancellationToken token) {
    using GQL = DTO::TcgApi::UserUpdateOneGQL;
    GQL::Variables variables;
    variables.Input.LanguageCode = language;
    return _network.RequestApiAsync<GQL::Response, std::optional<DTO::TcgApi::FCommandResult>>(
        GQL::Request(std::move(variables)), [](const GQL::Response& response) { return response.UserUpdateOne; },
        std::move(token));
}

// The stored token goes first and the navigation last, with the state held in memory cleared in
// between. The services taken from the container are optional: a missing one is skipped, and the
// remaining steps still run.
void AuthNetServiceV2::Logout() {
    using DeviceSettings = Services::Persistance::PersistanceService::DeviceSettings;
    // The protected entry is emptied and the settings file written, so no later start finds a token.
    _persistance.Set(DeviceSettings::AccessToken, std::string(), true);
    if (auto* users = _container.TryResolve<Services::User::UserService>()) users->Clear(true);
    if (auto* sockets = _container.TryResolve<Services::Network::WebSocketService>()) {
        // The header is emptied before the two disconnects, so it no longer carries the old
        // sign-in when the connections close.
        sockets->SetHeader(std::string());
        sockets->DisconnectFromGame();
        sockets->DisconnectFromAPI();
    }
    // This is separate from the stored setting emptied above: the network system holds its own
    // token for requests.
    _network.RemoveAccessToken();
    // The next player must not send this account's session cookie; the stored cookie stays.
    _network.RemoveCookie();
    if (auto* status = _container.TryResolve<Services::Reconnection::IDuelReset>()) {
        status->Clear();
    } else {
        _log.Warning("No duel status to clear");
    }
    if (auto* bootstrap = _container.TryResolve<Services::Reconnection::IGameResumption>()) {
        bootstrap->Clear();
    } else {
        _log.Warning("No duel bootstrap to clear");
    }
    // Leaving for the sign-in scene comes after all the clearing, so that scene does not start on
    // the previous account's state.
    if (auto* navigation = _container.TryResolve<Services::Navigation::NavigationService>()) {
        navigation->Replace(std::string(Services::Navigation::SceneUtils::AUTH_SCENE), {}, false, true);
    } else {
        _log.Warning("No navigation to return to the sign-in scene");
    }
}

}  // namespace VMR::Core::Scenes::Main::Auth::Service
