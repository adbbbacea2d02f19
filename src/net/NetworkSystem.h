#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "contracts/OperationRequest.h"
#include "net/AuthorizedEndpoints.h"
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
#include "systems/env/NetworkConfig.h"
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
        return SendTypedAsync<TResponse, TFragment>(_api.get(), std::move(request), std::move(selector), std::move(token));
    }
    template <class TResponse, class TFragment, class TVariables>
    Platform::Task<Http::NetworkResponse<TFragment>> RequestGameAsync(DTO::OperationRequest<TVariables> request,
                                                                      std::function<TFragment(const TResponse&)> selector,
                                                                      Platform::CancellationToken token = {}) {
        return SendTypedAsync<TResponse, TFragment>(_game.get(), std::move(request), std::move(selector), std::move(token));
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

    // One exchange as the pipeline runs it: all that depends on the operation's types is behind these
    // calls, so the pipeline itself is compiled once.
    struct Operation : NetworkInFlightChecker::Exchange {
        // What the exchange ended with: the callers' NetworkResponse<T>, and what the pipeline reads of it.
        struct Ending {
            std::any Response;
            Http::NetworkResponseStatus Status = Http::NetworkResponseStatus::Failure;
            std::shared_ptr<std::vector<Http::NetworkError>> Errors;
        };

        Operation(std::string_view operationName, std::string_view query, bool hasVariables)
            : Exchange(operationName, query), HasVariables(hasVariables) {}
        // An operation without variables shows its query in the error lines instead.
        const bool HasVariables;

        virtual Platform::HttpRequest ToHttpRequest(const GraphQLUtils::GraphQLHttpClient& client) const = 0;
        // A 2xx answer's reply, kept for Respond; false with the reason when it is not a GraphQL reply.
        virtual bool Read(Platform::HttpResponse answer, std::string& error) = 0;
        // The callers' response, from the reply Read kept (if any) and the exchange's status.
        virtual Ending Respond(GraphQLUtils::GraphQLSendStatus status) = 0;
        virtual Ending Failed() const = 0;
    };

    template <class TResponse, class TFragment, class TVariables>
    struct OperationOf final : Operation {
        using Result = Http::NetworkResponse<TFragment>;
        OperationOf(DTO::OperationRequest<TVariables> request, std::function<TFragment(const TResponse&)> selector)
            : Operation(request.OperationName, request.Query, !std::is_same_v<TVariables, DTO::NoVariables>),
              Request(std::move(request)),
              Selector(std::move(selector)) {}

        Platform::HttpRequest ToHttpRequest(const GraphQLUtils::GraphQLHttpClient& client) const override {
            return client.ToHttpRequest(Request);
        }
        bool Read(Platform::HttpResponse answer, std::string& error) override {
            GraphQLUtils::GraphQLResponse<TResponse> response;
            if (!GraphQLUtils::GraphQLResponseReader::Read(answer.Body, response, error)) return false;
            response.Headers = std::move(answer.Headers);
            Reply = std::move(response);
            return true;
        }
        Ending Respond(GraphQLUtils::GraphQLSendStatus status) override {
            GraphQLUtils::GraphQLSendResult<TResponse> result;
            static_cast<GraphQLUtils::GraphQLSendStatus&>(result) = std::move(status);
            result.Response = std::exchange(Reply, std::nullopt);
            return End(GraphQLUtils::GraphQLHttpClientExtensions::ToResponse(std::move(result), Selector));
        }
        Ending Failed() const override { return End(Result::Failure()); }

        const DTO::OperationRequest<TVariables> Request;
        const std::function<TFragment(const TResponse&)> Selector;
        std::optional<GraphQLUtils::GraphQLResponse<TResponse>> Reply;

    private:
        static Ending End(Result response) {
            auto status = response.Status();
            auto errors = response.Errors();
            return {std::any(std::move(response)), status, std::move(errors)};
        }
        std::string WriteVariables() const override { return GraphQLUtils::GraphQLRequestExtensions::VariablesText(Request); }
    };

    template <class TResponse, class TFragment, class TVariables>
    Platform::Task<Http::NetworkResponse<TFragment>> SendTypedAsync(Server* server, DTO::OperationRequest<TVariables> request,
                                                                    std::function<TFragment(const TResponse&)> selector,
                                                                    Platform::CancellationToken token) {
        auto operation = std::make_shared<OperationOf<TResponse, TFragment, TVariables>>(std::move(request), std::move(selector));
        return TypedAsync<TFragment>(RequestWithLimitationsAsync(server, std::move(operation), std::move(token)));
    }
    template <class T>
    Platform::Task<Http::NetworkResponse<T>> TypedAsync(Platform::Task<NetworkInFlightChecker::Reply> reply) {
        auto answer = co_await std::move(reply);
        co_return NetworkInFlightChecker::Typed<T>(std::move(answer));
    }

    Platform::Task<NetworkInFlightChecker::Reply> RequestWithLimitationsAsync(Server* server, std::shared_ptr<Operation> operation,
                                                                              Platform::CancellationToken token);
    // The exchange of a registered request, on the exchange's own token; it always ends with Notify.
    Platform::Task<> RunExchangeAsync(Server* server, std::shared_ptr<Operation> exchange);

    bool PrintErrors(Operation& request, const Operation::Ending& response) const;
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

}  // namespace VMR::Core::Systems::Network
