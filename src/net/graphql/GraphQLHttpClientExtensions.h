#pragma once

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/graphql/GraphQLHttpClient.h"
#include "net/http/NetworkResponse.h"
#include "platform/task/Tasks.h"
#include "utils/env/EnvUtils.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

// The outcome of one exchange: the reply when one was read, the errors a failed HTTP answer carried,
// and whether it ended by cancellation.
// What an exchange's outcome means for its caller, the reply aside.
struct GraphQLSendStatus {
    std::vector<Http::NetworkError> Errors;
    bool IsCancellation = false;
};

template <class T>
struct GraphQLSendResult : GraphQLSendStatus {
    std::optional<GraphQLResponse<T>> Response;
};

// Header names compare without regard to letter case, as HTTP reads them.
struct HeaderNameLess {
    bool operator()(std::string_view a, std::string_view b) const {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                            [&](char x, char y) { return lower(x) < lower(y); });
    }
};
using ResponseHeaders = std::map<std::string, std::vector<std::string>, HeaderNameLess>;

// One exchange with a GraphQL client, every failure turned into a value and one line under "Network".
class GraphQLHttpClientExtensions {
public:
    static constexpr std::string_view LOG = "Network";
    // Failure bodies can be pages of markup; the line keeps their start.
    static constexpr size_t LOGGED_BODY_LENGTH = 1000;

    template <class TResponse, class TFragment, class TVariables>
    static Platform::Task<Http::NetworkResponse<TFragment>> SendAsync(GraphQLHttpClient& client,
                                                                      DTO::OperationRequest<TVariables> request,
                                                                      std::function<TFragment(const TResponse&)> selector,
                                                                      Platform::CancellationToken token) {
        const std::string operation(request.OperationName);
        LogSending(client, operation);
        auto exchange = co_await client.SendMutationAsync<TResponse>(request, token);
        co_return ToResponse(Interpret(std::move(exchange), operation, token), selector);
    }

    template <class T, class TVariables>
    static Platform::Task<GraphQLSendResult<T>> TrySendAsync(GraphQLHttpClient& client,
                                                             DTO::OperationRequest<TVariables> request,
                                                             Platform::CancellationToken token) {
        const std::string operation(request.OperationName);
        LogSending(client, operation);
        auto exchange = co_await client.SendMutationAsync<T>(request, token);
        co_return Interpret(std::move(exchange), operation, token);
    }

    // The steps of an exchange around its send, for callers that send themselves.
    static void LogSending(const GraphQLHttpClient& client, std::string_view operation) {
        if (Utils::Env::EnvUtils::IsLive()) return;
        constexpr std::string_view start = "Sending request for operation ";
        // The line is formatted from a view of it: one buffer serves every request of the frame loop's thread.
        thread_local std::string message;
        message.assign(start).append(operation).append(" at ").append(client.Endpoint());
        Utils::Logging::Log::Warning(std::string_view(message), LOG);
    }
    template <class T>
    static GraphQLSendResult<T> Interpret(GraphQLExchange<T> exchange, std::string_view operationName,
                                          const Platform::CancellationToken& token) {
        GraphQLSendResult<T> result;
        static_cast<GraphQLSendStatus&>(result) = Interpret(static_cast<const GraphQLOutcome&>(exchange), operationName, token);
        if (exchange.Failure == GraphQLFailure::None) result.Response = std::move(exchange.Response);
        return result;
    }
    // Every failure logged on one line; the errors a failed HTTP answer carried.
    static GraphQLSendStatus Interpret(const GraphQLOutcome& exchange, std::string_view operationName,
                                       const Platform::CancellationToken& token);
    template <class TResponse, class TFragment>
    static Http::NetworkResponse<TFragment> ToResponse(GraphQLSendResult<TResponse> result,
                                                       const std::function<TFragment(const TResponse&)>& selector) {
        auto response = Http::NetworkResponse<TFragment>::Create(result.Response ? &*result.Response : nullptr, selector,
                                                                 result.IsCancellation);
        if (!result.IsCancellation) {
            for (auto& error : result.Errors) response.AddError(std::move(error));
        }
        return response;
    }

    template <class T>
    static std::optional<std::vector<GraphQLError>> GetErrors(const GraphQLResponse<T>* response) {
        if (!response || !response->Errors || response->Errors->empty()) return std::nullopt;
        return *response->Errors;
    }

    // Each header of the HTTP answer with its values, in the answer's order; absent when the reply did not
    // come over HTTP or carries no headers.
    template <class T>
    static std::optional<ResponseHeaders> GetHeaders(const GraphQLResponse<T>* response) {
        if (!response || !response->Headers) return std::nullopt;
        ResponseHeaders headers;
        for (const auto& [name, value] : response->Headers->Entries()) headers[name].push_back(value);
        return headers;
    }
};

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
