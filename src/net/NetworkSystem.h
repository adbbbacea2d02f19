#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/OperationRequest.h"
#include "net/AuthorizedEndpoints.h"
#include "net/NetworkConfig.h"
#include "net/NetworkHttpClient.h"
#include "net/NetworkInFlightChecker.h"
#include "net/NetworkRateLimiter.h"
#include "net/RequestResult.h"
#include "net/graphql/GraphQLHttpClient.h"
#include "net/graphql/GraphQLHttpClientExtensions.h"
#include "net/graphql/GraphQLSerializer.h"
#include "net/http/NetworkResponse.h"
#include "platform/di/Roles.h"
#include "platform/net/HttpClient.h"
#include "platform/rx/Subject.h"
#include "platform/task/Tasks.h"
#include "systems/persistance/PersistanceSystem.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {

// The client's one road to the API and game GraphQL servers, and owner of the plain HTTP client. A
// request shares an identical one in flight, waits for its server's rate limiter, is sent, has its
// errors logged and its outcome published on ResultEvent, and comes back as a NetworkResponse. Nothing
// is retried and no time limit of its own applies.
class NetworkSystem : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NetworkSystem";
    static constexpr std::string_view KYC_ERROR = "user-verified-required";
    // Variables whose names hold one of these words (any case) are masked in error lines.
    static constexpr std::string_view MASK = "***";
    // Below the sign-in host, only the device-code service's own paths receive the bearer.
    static constexpr std::string_view SIGN_IN_PATHS = "/api/oauth2/";

    using Inject = Platform::Deps<NetworkConfig, Persistance::PersistanceSystem>;
    NetworkSystem(NetworkConfig& config, Persistance::PersistanceSystem& persistance);
    ~NetworkSystem() override;
    NetworkSystem(const NetworkSystem&) = delete;
    NetworkSystem& operator=(const NetworkSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    GraphQLUtils::GraphQLHttpClient* ApiGraphQL() { return _api ? &_api->Client : nullptr; }
    GraphQLUtils::GraphQLHttpClient* GameGraphQL() { return _game ? &_game->Client : nullptr; }
    NetworkHttpClient* Http() { return _httpClient.get(); }
    const NetworkConfig& Config() const { return _config; }
    // The JSON rule of both GraphQL clients, for requests converted with GraphQLToHttpRequest.
    const GraphQLUtils::GraphQLSerializer& Serializer() const { return _serializer; }
    bool HasCookie() const { return _hasCookie; }
    int32_t ApiRequestCount() const { return _api ? _api->Count : 0; }
    int32_t GameRequestCount() const { return _game ? _game->Count : 0; }
    Platform::Observable<RequestResult> ResultEvent() const {
        return _resultEvent ? _resultEvent->AsObservable() : Platform::Observable<RequestResult>();
    }
    // In flight on each server (for tools and benchmarks).
    const NetworkInFlightChecker* ApiInFlight() const { return _api ? &_api->InFlight : nullptr; }
    const NetworkInFlightChecker* GameInFlight() const { return _game ? &_game->InFlight : nullptr; }

    template <class TResponse, class TFragment, class TVariables>
    Platform::Task<Http::NetworkResponse<TFragment>> RequestApiAsync(DTO::OperationRequest<TVariables> request,
                                                                     std::function<TFragment(const TResponse&)> selector,
                                                                     Platform::CancellationToken token = {}) {
        return RequestWithLimitationsAsync<TResponse, TFragment>(_api.get(), std::move(request), std::move(selector),
                                                                 std::move(token));
    }
    template <class TResponse, class TFragment, class TVariables>
    Platform::Task<Http::NetworkResponse<TFragment>> RequestGameAsync(DTO::OperationRequest<TVariables> request,
                                                                      std::function<TFragment(const TResponse&)> selector,
                                                                      Platform::CancellationToken token = {}) {
        return RequestWithLimitationsAsync<TResponse, TFragment>(_game.get(), std::move(request), std::move(selector),
                                                                 std::move(token));
    }
    template <class T, class TVariables>
    Platform::Task<Http::NetworkResponse<T>> RequestApiWithoutSelectionAsync(DTO::OperationRequest<TVariables> request,
                                                                             Platform::CancellationToken token = {}) {
        return RequestApiAsync<T, T>(std::move(request), [](const T& response) { return response; }, std::move(token));
    }
    template <class T, class TVariables>
    Platform::Task<Http::NetworkResponse<T>> RequestGameWithoutSelectionAsync(DTO::OperationRequest<TVariables> request,
                                                                              Platform::CancellationToken token = {}) {
        return RequestGameAsync<T, T>(std::move(request), [](const T& response) { return response; }, std::move(token));
    }

    // The token goes only to the authorised endpoints, per request; it is never logged.
    void SetAccessToken(const std::string& token);
    void RemoveAccessToken();
    void SetHeader(const std::string& cookie);
    void RemoveCookie();
    // One more address that may receive the token (the sign-in service).
    bool AuthorizeEndpoint(std::string_view url);
    const AuthorizedEndpoints& Authorized() const { return _authorized; }

    // The HTTP request the API client (or the game client) would send, unsent.
    template <class TVariables>
    Platform::HttpRequest GraphQLToHttpRequest(const DTO::OperationRequest<TVariables>& request, bool useApi) const {
        const auto* server = useApi ? _api.get() : _game.get();
        if (!server) return {};
        return server->Client.ToHttpRequest(request);
    }
    // The body of the request's reply when sent through Http (its bearer rule applies, with the account's
    // cookie when asked); the empty text when sending fails.
    template <class TVariables>
    Platform::Task<std::string> SendHttpRequestFromGraphQLAsync(GraphQLUtils::GraphQLHttpClient& client,
                                                                DTO::OperationRequest<TVariables> request, bool addCookie) {
        auto http = client.ToHttpRequest(request);
        http.Headers.Remove(NetworkUtils::HEADER_ACCESS_TOKEN_NAME);
        http.Headers.Remove(NetworkUtils::HEADER_COOKIE_UP);
        return SendRawAsync(std::move(http), addCookie);
    }

    // The outcome published for a response that was not canceled; absent for Canceled.
    static std::optional<RequestResult> Classify(const Http::NetworkResponseStatus status, bool hasErrors, bool isKyc);
    static bool IsKycError(std::string_view message);
    // The variables as the error lines show them: indented, empty members left out, secrets masked.
    static std::string MaskedInput(std::string_view compactVariables);

private:
    struct Server {
        Server(Platform::HttpClient& http, std::string endpoint, const AuthorizedEndpoints& authorized,
               std::string limiterName, std::string inFlightName)
            : Client(http, std::move(endpoint), authorized), Limiter(std::move(limiterName)), InFlight(std::move(inFlightName)) {}
        GraphQLUtils::GraphQLHttpClient Client;
        NetworkRateLimiter Limiter;
        NetworkInFlightChecker InFlight;
        int32_t Count = 0;
    };

    template <class TResponse, class TFragment, class TVariables>
    Platform::Task<Http::NetworkResponse<TFragment>> RequestWithLimitationsAsync(Server* server,
                                                                                 DTO::OperationRequest<TVariables> request,
                                                                                 std::function<TFragment(const TResponse&)> selector,
                                                                                 Platform::CancellationToken token);

    // The exchange of a registered request, on the exchange's own token; it always ends with Notify.
    template <class TResponse, class TFragment, class TVariables>
    Platform::Task<> RunExchangeAsync(Server* server, std::shared_ptr<NetworkInFlightChecker::ExchangeOf<TVariables>> exchange,
                                      std::function<TFragment(const TResponse&)> selector);

    template <class TFragment, class TVariables>
    bool PrintErrors(const DTO::OperationRequest<TVariables>& request, const Http::NetworkResponse<TFragment>& response) const;
    void Publish(Http::NetworkResponseStatus status, bool hasErrors, bool isKyc);
    void LogError(std::string_view operation, Http::NetworkResponseStatus status, std::string_view message,
                  const std::string& input) const;
    Platform::Task<std::string> SendRawAsync(Platform::HttpRequest request, bool addCookie);

    NetworkConfig& _config;
    Persistance::PersistanceSystem& _persistance;
    std::unique_ptr<Utils::Logging::Log> _log;
    std::unique_ptr<Platform::Subject<RequestResult>> _resultEvent;
    AuthorizedEndpoints _authorized;
    std::unique_ptr<Platform::HttpClient> _handler;
    std::unique_ptr<Server> _api;
    std::unique_ptr<Server> _game;
    std::unique_ptr<NetworkHttpClient> _httpClient;
    GraphQLUtils::GraphQLSerializer _serializer;
    bool _hasCookie = false;
    // Exchanges outlive their callers; they look here before touching the system again.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

template <class TResponse, class TFragment, class TVariables>
Platform::Task<Http::NetworkResponse<TFragment>> NetworkSystem::RequestWithLimitationsAsync(
    Server* server, DTO::OperationRequest<TVariables> request, std::function<TFragment(const TResponse&)> selector,
    Platform::CancellationToken token) {
    using Response = Http::NetworkResponse<TFragment>;
    if (!server) {
        Utils::Logging::Log::Error(std::string(request.OperationName) + " sent before the network system is initialised", LOG);
        co_return Response::Failure();
    }
    // Every await may outlive the system; nothing of it is touched then.
    const auto alive = _alive;
    // With nothing in flight there is nothing to share.
    if (server->InFlight.Count() > 0) {
        if (auto shared = co_await server->InFlight.template CheckAsync<TFragment>(request, token)) co_return *shared;
        if (!*alive || token.IsCancellationRequested()) co_return Response::Failure();
    }

    const std::string_view operation = request.OperationName;
    auto handle = server->Limiter.Add();
    auto counts = [server] {
        return " (" + std::to_string(server->Limiter.CurrentCount()) + " / " + std::to_string(server->Limiter.NextCount()) + ")";
    };
    if (!handle->IsReady()) _log->Warning(std::string(operation) + " request will be delayed!" + counts());
    while (!handle->IsReady() && !token.IsCancellationRequested()) {
        co_await Platform::Yield();
        if (!*alive) co_return Response::Failure();
    }
    if (token.IsCancellationRequested()) {
        server->Limiter.Cancel(handle);
        _log->Warning(std::string(operation) + " has been cancelled before being allowed!" + counts());
        co_return Response::Failure();
    }

    if (server->InFlight.Count() > 0) {
        if (auto shared = co_await server->InFlight.template CheckAsync<TFragment>(request, token)) co_return *shared;
        if (!*alive || token.IsCancellationRequested()) co_return Response::Failure();
    }

    ++server->Count;
    auto exchange = server->InFlight.Register(std::move(request));
    RunExchangeAsync<TResponse, TFragment>(server, exchange, std::move(selector)).Forget();
    NetworkInFlightChecker::Wait wait(*exchange, token);
    co_await wait;
    co_return NetworkInFlightChecker::Outcome<TFragment>(*exchange);
}

template <class TResponse, class TFragment, class TVariables>
Platform::Task<> NetworkSystem::RunExchangeAsync(Server* server,
                                                 std::shared_ptr<NetworkInFlightChecker::ExchangeOf<TVariables>> exchange,
                                                 std::function<TFragment(const TResponse&)> selector) {
    using Response = Http::NetworkResponse<TFragment>;
    using Extensions = GraphQLUtils::GraphQLHttpClientExtensions;
    const auto& request = exchange->Request;
    const auto token = exchange->Token.Token();
    const auto alive = _alive;
    // The exchange's steps in this one frame: one more task per step would cost more than the step.
    std::optional<Response> outcome;
    try {
        const std::string_view operation = request.OperationName;
        Extensions::LogSending(server->Client, operation);
        GraphQLUtils::GraphQLExchange<TResponse> answer;
        try {
            auto sent = server->Client.PostAsync(request, token);
            auto http = co_await std::move(sent);
            answer = GraphQLUtils::GraphQLHttpClient::ReadAnswer<TResponse>(std::move(http));
        } catch (const Platform::OperationCanceledException& canceled) {
            answer = GraphQLUtils::GraphQLHttpClient::Canceled<TResponse>(canceled);
        }
        outcome = Extensions::ToResponse(Extensions::Interpret(std::move(answer), operation, token), selector);
    } catch (const std::exception& failure) {
        // A selector that throws must not leave the twins waiting.
        outcome = Response::Failure();
        Utils::Logging::Log::Error(std::string(request.OperationName) + " failed to read its answer: " + failure.what(), LOG);
    }
    Response response = std::move(*outcome);
    if (!*alive) co_return;
    // Published once for the exchange, unless every waiting caller gave up.
    if (!token.IsCancellationRequested() && response.Status() != Http::NetworkResponseStatus::Canceled) {
        const bool isKyc = PrintErrors(request, response);
        // An observer's failure must not keep the waiting callers from their answer.
        try {
            Publish(response.Status(), response.HasErrors(), isKyc);
        } catch (const std::exception& failure) {
            Utils::Logging::Log::Error(std::string("A request result observer failed: ") + failure.what(), LOG);
        }
    }
    if (!*alive) co_return;
    server->InFlight.Notify(*exchange, std::move(response));
}

template <class TFragment, class TVariables>
bool NetworkSystem::PrintErrors(const DTO::OperationRequest<TVariables>& request,
                                const Http::NetworkResponse<TFragment>& response) const {
    if (!response.HasErrors()) return false;
    std::string input;
    if constexpr (std::is_same_v<TVariables, DTO::NoVariables>) {
        Utils::JSON::TrySerialize(std::vector<std::string>{std::string(request.Query), std::string(request.OperationName)},
                                  input, true);
    } else {
        input = MaskedInput(GraphQLUtils::GraphQLRequestExtensions::VariablesText(request));
    }
    bool isKyc = false;
    for (const auto& error : *response.Errors()) {
        LogError(request.OperationName, response.Status(), error.Message, input);
        if (IsKycError(error.Message)) isKyc = true;
    }
    return isKyc;
}

}  // namespace VMR::Core::Systems::Network
