#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/OperationRequest.h"
#include "net/graphql/GraphQLRequestExtensions.h"
#include "net/http/NetworkResponse.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {

// The requests of one server that are on their way, so that an identical request waits for the answer
// instead of being sent again. Each exchange runs on its own token: one caller giving up never cancels
// it for the others; it is cancelled only when every caller waiting on it has given up.
class NetworkInFlightChecker {
public:
    struct Exchange {
        GraphQLUtils::GraphQLRequestKey Key;
        // Callers still waiting for the answer (the sender included).
        int Waiters = 0;
        bool Finished = false;
        // Its owner went away: it will never be notified.
        bool Abandoned = false;
        // The NetworkResponse<T> of the exchange, once finished.
        std::any Response;
        Platform::CancellationTokenSource Token;
    };

    explicit NetworkInFlightChecker(std::string logName) : _logName(std::move(logName)) {}

    size_t Count() const { return _requests.size(); }

    // An exchange everyone gave up is not joined: it can only end canceled.
    std::shared_ptr<Exchange> Find(const GraphQLUtils::GraphQLRequestKey& key) const {
        for (const auto& exchange : _requests) {
            if (exchange->Key == key && !exchange->Token.IsCancellationRequested()) return exchange;
        }
        return nullptr;
    }

    // The answer of an identical request in flight, once it is there; nothing when none is in flight. A
    // caller whose token fires first gets a Canceled response at its next frame.
    template <class T, class TVariables>
    Platform::Task<std::optional<Http::NetworkResponse<T>>> CheckAsync(const DTO::OperationRequest<TVariables>& request,
                                                                       Platform::CancellationToken token) {
        if (_requests.empty()) return Platform::Task<std::optional<Http::NetworkResponse<T>>>::FromResult(std::nullopt);
        auto exchange = Find(GraphQLUtils::GraphQLRequestExtensions::KeyOf(request));
        if (!exchange) return Platform::Task<std::optional<Http::NetworkResponse<T>>>::FromResult(std::nullopt);
        Utils::Logging::Log::Info(std::string(request.OperationName) +
                                      " is already in flight with the same parameter(s)! (total: " +
                                      std::to_string(_requests.size()) + ")",
                                  _logName);
        ++exchange->Waiters;
        return JoinAsync<T>(std::move(exchange), std::move(token));
    }

    // Marks the request as in flight, with its sender as the first waiting caller.
    template <class TVariables>
    std::shared_ptr<Exchange> Register(const DTO::OperationRequest<TVariables>& request) {
        auto exchange = std::make_shared<Exchange>();
        exchange->Key = GraphQLUtils::GraphQLRequestExtensions::KeyOf(request);
        exchange->Waiters = 1;
        _requests.push_back(exchange);
        return exchange;
    }

    // Ends the exchange and hands its response to every caller waiting on it.
    template <class T>
    void Notify(const std::shared_ptr<Exchange>& exchange, Http::NetworkResponse<T> response) {
        std::erase(_requests, exchange);
        exchange->Response = std::move(response);
        exchange->Finished = true;
    }

    // Gives up every exchange; they still end with Notify.
    void CancelAll() {
        for (const auto& exchange : _requests) {
            if (!exchange->Token.IsCancellationRequested()) exchange->Token.Cancel();
        }
    }
    // The owner is going away: the callers stop waiting for a Notify that will not come.
    void AbandonAll() {
        CancelAll();
        for (const auto& exchange : _requests) exchange->Abandoned = true;
        _requests.clear();
    }

    // Waits, once per frame, for the exchange's end or the caller's token.
    template <class T>
    static Platform::Task<Http::NetworkResponse<T>> WaitAsync(std::shared_ptr<Exchange> exchange,
                                                              Platform::CancellationToken token) {
        while (!exchange->Finished && !exchange->Abandoned && !token.IsCancellationRequested()) co_await Platform::Yield();
        if (!exchange->Finished) {
            if (--exchange->Waiters == 0 && !exchange->Token.IsCancellationRequested()) exchange->Token.Cancel();
            auto canceled = Http::NetworkResponse<T>::Failure();
            canceled.SetStatus(Http::NetworkResponseStatus::Canceled);
            co_return canceled;
        }
        if (const auto* response = std::any_cast<Http::NetworkResponse<T>>(&exchange->Response)) co_return *response;
        // Identical requests select alike; a caller that breaks that rule still gets an answer.
        Utils::Logging::Log::Error(std::string(exchange->Key.OperationName) + " was shared with a caller of another data type",
                                   "NetworkInFlightChecker");
        co_return Http::NetworkResponse<T>::Failure();
    }

private:
    template <class T>
    static Platform::Task<std::optional<Http::NetworkResponse<T>>> JoinAsync(std::shared_ptr<Exchange> exchange,
                                                                             Platform::CancellationToken token) {
        co_return co_await WaitAsync<T>(std::move(exchange), std::move(token));
    }

    std::string _logName;
    std::vector<std::shared_ptr<Exchange>> _requests;
};

}  // namespace VMR::Core::Systems::Network
