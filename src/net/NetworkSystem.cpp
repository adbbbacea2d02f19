#include "net/NetworkSystem.h"

#include <boost/json/parse.hpp>

#include <algorithm>
#include <cctype>

#include "platform/app/Application.h"
#include "utils/StringUtils.h"

namespace VMR::Core::Systems::Network {

using Http::NetworkResponseStatus;
using Utils::Logging::Log;

namespace {

constexpr std::string_view SECRET_WORDS[] = {"token", "code", "password", "cookie", "secret"};

bool IsSecretName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto word : SECRET_WORDS) {
        if (lower.find(word) != std::string::npos) return true;
    }
    return false;
}

void Mask(boost::json::value& value) {
    if (value.is_object()) {
        for (auto& member : value.as_object()) {
            if (IsSecretName(std::string_view(member.key().data(), member.key().size()))) {
                member.value() = std::string_view(NetworkSystem::MASK);
            } else {
                Mask(member.value());
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value.as_array()) Mask(item);
    }
}

}  // namespace

NetworkSystem::NetworkSystem(NetworkConfig& config, Persistance::PersistanceSystem& persistance)
    : _config(config), _persistance(persistance) {}

NetworkSystem::~NetworkSystem() {
    *_alive = false;
    if (_api) _api->InFlight.AbandonAll();
    if (_game) _game->InFlight.AbandonAll();
}

void NetworkSystem::Initialize() {
    _log = std::make_unique<Log>(LOG);
    _resultEvent = std::make_unique<Platform::Subject<RequestResult>>();

    const auto& urls = _config.GetCurrent();
    _authorized.Add(urls.ApiGraphQL);
    _authorized.Add(urls.GameGraphQL);
    _authorized.Add(urls.BugReport);
    // The probe is left out on purpose: it goes to a site outside the game's servers.
    if (!urls.SignIn.empty()) _authorized.Add(urls.SignIn + std::string(SIGN_IN_PATHS));

    // One connection handler for all three clients; it keeps no cookies of its own.
    _handler = std::make_unique<Platform::HttpClient>();
    _api = std::make_unique<Server>(*_handler, urls.ApiGraphQL, _authorized, "ApiRatelimiter", "ApiInFlight");
    _game = std::make_unique<Server>(*_handler, urls.GameGraphQL, _authorized, "GameRateLimiter", "GameInFlight");
    for (auto* client : {&_api->Client, &_game->Client}) {
        client->DefaultHeaders().Set(std::string(NetworkUtils::HEADER_USER_AGENT), std::string(NetworkUtils::HEADER_USER_AGENT_VALUE));
    }
    _httpClient = std::make_unique<NetworkHttpClient>(*_handler, _authorized);
    _httpClient->DefaultHeaders().Set(std::string(NetworkUtils::HEADER_USER_AGENT), std::string(NetworkUtils::HEADER_USER_AGENT_VALUE));
}

void NetworkSystem::Dispose() {
    if (_resultEvent) _resultEvent->Dispose();
    for (auto* server : {_api.get(), _game.get()}) {
        if (!server) continue;
        server->Limiter.Dispose();
        server->InFlight.CancelAll();
    }
}

bool NetworkSystem::AuthorizeEndpoint(std::string_view url) { return _authorized.Add(url); }

void NetworkSystem::SetAccessToken(const std::string& token) {
    if (_api) {
        _api->Client.SetBearer(token);
        _log->Info("Access Token set to API GraphQL Client");
    }
    if (_game) {
        _game->Client.SetBearer(token);
        _log->Info("Access Token set to Game GraphQL Client");
    }
    if (_httpClient) {
        _httpClient->SetBearer(token);
        _log->Info("Access Token set to Http");
    }
}

void NetworkSystem::RemoveAccessToken() {
    const Log log(LOG);
    if (_api) {
        log.Info("Removing Access Token from API GraphQL Client");
        _api->Client.RemoveBearer();
    } else {
        log.Info("API GraphQL Client is null or badly initialized !");
    }
    if (_game) {
        log.Info("Removing Access Token from Game GraphQL Client");
        _game->Client.RemoveBearer();
    } else {
        log.Info("Game GraphQL Client is null or badly initialized !");
    }
    if (_httpClient) {
        _httpClient->RemoveBearer();
        log.Info("Removing Access Token from Http");
    } else {
        log.Info("Http is null or badly initialized !");
    }
}

void NetworkSystem::SetHeader(const std::string& cookie) {
    const std::string name(NetworkUtils::HEADER_COOKIE_UP);
    if (_api) {
        _api->Client.DefaultHeaders().Set(name, cookie);
        _log->Info("Cookie set to API GraphQL Client");
    }
    if (_game) {
        _game->Client.DefaultHeaders().Set(name, cookie);
        _log->Info("Cookie set to Game GraphQL Client");
    }
    _hasCookie = true;
}

void NetworkSystem::RemoveCookie() {
    const Log log(LOG);
    if (_api) {
        log.Info("Removing cookie from API GraphQL Client");
        _api->Client.DefaultHeaders().Remove(NetworkUtils::HEADER_COOKIE_UP);
    } else {
        log.Info("API GraphQL Client is null or badly initialized !");
    }
    if (_game) {
        log.Info("Removing cookie from Game GraphQL Client");
        _game->Client.DefaultHeaders().Remove(NetworkUtils::HEADER_COOKIE_UP);
    } else {
        log.Info("Game GraphQL Client is null or badly initialized !");
    }
    _hasCookie = false;
}

std::optional<RequestResult> NetworkSystem::Classify(const NetworkResponseStatus status, bool hasErrors, bool isKyc) {
    switch (status) {
        case NetworkResponseStatus::Success: return RequestResult::Success;
        case NetworkResponseStatus::Failure:
            if (!hasErrors) return RequestResult::NetworkFailure;
            return isKyc ? RequestResult::KycError : RequestResult::LogicFailure;
        case NetworkResponseStatus::Canceled: return std::nullopt;
    }
    return std::nullopt;
}

bool NetworkSystem::IsKycError(std::string_view message) {
    if (Utils::JSON::IsBlank(message)) return false;
    return Utils::StringUtils::SanitizeEnum(message, true) == KYC_ERROR;
}

std::string NetworkSystem::MaskedInput(std::string_view compactVariables) {
    if (compactVariables.empty()) return {};
    boost::system::error_code ec;
    auto value = boost::json::parse(boost::json::string_view(compactVariables.data(), compactVariables.size()), ec);
    if (ec) return {};
    Mask(value);
    std::string input;
    Utils::JSON::TrySerialize(value, input, true);
    return input;
}

void NetworkSystem::Publish(NetworkResponseStatus status, bool hasErrors, bool isKyc) {
    const auto result = Classify(status, hasErrors, isKyc);
    if (!result) {
        if (status != NetworkResponseStatus::Canceled) _log->Error("Response status is unknown!");
        return;
    }
    if (_resultEvent) _resultEvent->OnNext(*result);
}

void NetworkSystem::LogError(std::string_view operation, NetworkResponseStatus status, std::string_view message,
                             const std::string& input) const {
    _log->Error("Mutation error on " + std::string(operation) + " (status: " + std::string(Utils::Json::EnumToName(status)) +
                ") : " + std::string(message) + "\nInput is :\n" + input);
}

Platform::Task<std::string> NetworkSystem::SendRawAsync(Platform::HttpRequest request, bool addCookie) {
    // Bodies can carry account data: they are written out in development runs only.
    if (Platform::Application::IsEditor()) _log->Info("SENT :\n" + request.Body);
    if (addCookie) {
        request.Headers.Set(std::string(NetworkUtils::HEADER_COOKIE_UP),
                            _persistance.GetAccountSettingAsString(Persistance::AccountSettings::Cookie, ""));
    }
    if (!_httpClient) co_return std::string();
    const auto alive = _alive;
    Platform::HttpResponse answer;
    try {
        answer = co_await _httpClient->SendAsync(std::move(request));
    } catch (const std::exception&) {
        co_return std::string();
    }
    if (!answer.HasResponse()) co_return std::string();
    if (*alive && Platform::Application::IsEditor()) _log->Info("RECEIVED :\n" + answer.Body);
    co_return answer.Body;
}

}  // namespace VMR::Core::Systems::Network
