#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "contracts/ContractJson.h"
#include "contracts/OperationRequest.h"
#include "net/AuthorizedEndpoints.h"
#include "net/NetworkUtils.h"
#include "net/graphql/GraphQLResponse.h"
#include "net/graphql/GraphQLResponseReader.h"
#include "platform/net/HttpClient.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

// Why an exchange gave no GraphQL reply.
enum class GraphQLFailure {
    None,
    HttpStatus,  // an answer outside 2xx: StatusCode and Body are set
    Parse,       // a 2xx answer that is not a GraphQL reply
    Canceled,    // the caller's token fired
    Transport,   // no answer (resolve, connect, TLS, send, receive)
};

std::string_view FailureName(GraphQLFailure failure);

// How an exchange went, the reply aside.
struct GraphQLOutcome {
    GraphQLFailure Failure = GraphQLFailure::None;
    int StatusCode = 0;
    std::string Body;
    std::string Message;
};

template <class T>
struct GraphQLExchange : GraphQLOutcome {
    std::optional<GraphQLResponse<T>> Response;
};

// A GraphQL-over-HTTP client of one endpoint: every operation goes out as the same POST of "query",
// "operationName" and "variables" with the client's default headers, plus the bearer token when one is
// set and the endpoint may receive it.
class GraphQLHttpClient {
public:
    GraphQLHttpClient(Platform::HttpClient& http, std::string endpoint, const AuthorizedEndpoints& authorized)
        : _http(http), _endpoint(std::move(endpoint)), _authorized(authorized) {}
    GraphQLHttpClient(const GraphQLHttpClient&) = delete;
    GraphQLHttpClient& operator=(const GraphQLHttpClient&) = delete;

    const std::string& Endpoint() const { return _endpoint; }
    // User agent and cookie; the bearer token is kept apart (SetBearer).
    Platform::HttpHeaders& DefaultHeaders() { return _defaultHeaders; }
    const Platform::HttpHeaders& DefaultHeaders() const { return _defaultHeaders; }
    void SetBearer(std::string token) { _bearer = NetworkUtils::BearerValue(token); }
    void RemoveBearer() { _bearer.reset(); }
    bool HasBearer() const { return _bearer.has_value(); }

    template <class TVariables>
    Platform::HttpRequest ToHttpRequest(const DTO::OperationRequest<TVariables>& request) const {
        Platform::HttpRequest http;
        http.Method = "POST";
        http.Url = _endpoint;
        http.Body = DTO::ContractJson::WriteRequest(request);
        // Room for the content type, the defaults and the bearer at once.
        http.Headers.Reserve(2 + _defaultHeaders.Entries().size());
        http.Headers.Add("Content-Type", "application/json");
        for (const auto& [name, value] : _defaultHeaders.Entries()) http.Headers.Set(name, value);
        if (_bearer && EndpointAllowed()) http.Headers.Set(std::string(NetworkUtils::HEADER_ACCESS_TOKEN_NAME), *_bearer);
        return http;
    }

    // The operation's POST, sent; the answer as it came.
    template <class TVariables>
    Platform::Task<Platform::HttpResponse> PostAsync(const DTO::OperationRequest<TVariables>& request,
                                                     Platform::CancellationToken token) {
        return SendAsync(ToHttpRequest(request), std::move(token));
    }
    Platform::Task<Platform::HttpResponse> SendAsync(Platform::HttpRequest request, Platform::CancellationToken token) {
        return _http.SendAsync(std::move(request), std::move(token));
    }

    // An HTTP answer that carries no reply to read (no answer, or a status outside 2xx) fails the exchange.
    static bool ReadFailure(Platform::HttpResponse& answer, GraphQLOutcome& exchange);
    static void Cancel(const Platform::OperationCanceledException& canceled, GraphQLOutcome& exchange);

    // What an HTTP answer makes of the exchange.
    template <class T>
    static GraphQLExchange<T> ReadAnswer(Platform::HttpResponse answer) {
        GraphQLExchange<T> exchange;
        if (ReadFailure(answer, exchange)) return exchange;
        GraphQLResponse<T> response;
        if (!GraphQLResponseReader::Read(answer.Body, response, exchange.Message)) {
            exchange.Failure = GraphQLFailure::Parse;
            return exchange;
        }
        response.Headers = std::move(answer.Headers);
        exchange.Response = std::move(response);
        return exchange;
    }
    template <class T>
    static GraphQLExchange<T> Canceled(const Platform::OperationCanceledException& canceled) {
        GraphQLExchange<T> exchange;
        Cancel(canceled, exchange);
        return exchange;
    }

    // Queries too go out this way. Failures come back in the result, never as exceptions.
    template <class T, class TVariables>
    Platform::Task<GraphQLExchange<T>> SendMutationAsync(DTO::OperationRequest<TVariables> request,
                                                         Platform::CancellationToken token) {
        Platform::HttpResponse answer;
        try {
            answer = co_await PostAsync(request, token);
        } catch (const Platform::OperationCanceledException& canceled) {
            co_return Canceled<T>(canceled);
        }
        // Nothing of this client is touched past the await: its owner may be gone.
        co_return ReadAnswer<T>(std::move(answer));
    }

private:
    // The endpoint never changes, so its address is parsed again only when another one was authorised.
    bool EndpointAllowed() const {
        if (_allowedAt != _authorized.Count()) {
            _allowed = _authorized.Allows(_endpoint);
            _allowedAt = _authorized.Count();
        }
        return _allowed;
    }

    Platform::HttpClient& _http;
    std::string _endpoint;
    const AuthorizedEndpoints& _authorized;
    Platform::HttpHeaders _defaultHeaders;
    // The header's whole value: the same for every request until the token changes.
    std::optional<std::string> _bearer;
    mutable size_t _allowedAt = static_cast<size_t>(-1);
    mutable bool _allowed = false;
};

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
