#pragma once

#include <any>
#include <coroutine>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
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
    struct Exchange;

    // One caller waiting for an exchange to end, tested once per pass of the update phase (the wait costs
    // no task frame of its own): the end, the caller's token or the exchange being abandoned lets it go on.
    // A token that fires is noticed at the next test, never inside Cancel(); the loop ending its pending
    // waits (the application quitting) ends it canceled, before the services it would touch go.
    class Wait final : public Platform::LoopWaiter {
    public:
        Wait(const Exchange& exchange, Platform::CancellationToken token) : _exchange(exchange), _token(std::move(token)) {}
        Wait(const Wait&) = delete;
        Wait& operator=(const Wait&) = delete;

        bool await_ready() const { return Over(); }
        void await_suspend(std::coroutine_handle<> handle) {
            Continuation = handle;
            Platform::PlayerLoop::Current().Register(Platform::LoopStage::Update, this);
        }
        void await_resume() const {
            if (_aborted) throw Platform::OperationCanceledException();
        }

        bool Poll() override { return Over(); }
        void Abort() override { _aborted = true; }

    private:
        bool Over() const;

        const Exchange& _exchange;
        Platform::CancellationToken _token;
        bool _aborted = false;
    };

    // One request on its way. The text of its variables is written only once a request of the same
    // operation looks for a twin: most requests never meet one.
    struct Exchange {
        Exchange(std::string_view operationName, std::string_view query) : OperationName(operationName), Query(query) {}
        virtual ~Exchange() = default;
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;

        // Views of the operation class's constants, which live for the whole run.
        std::string_view OperationName;
        std::string_view Query;
        // Callers still waiting for the answer (the sender included).
        int Waiters = 0;
        bool Finished = false;
        // Its owner went away: it will never be notified.
        bool Abandoned = false;
        // The NetworkResponse<T> of the exchange, once finished.
        std::any Response;
        Platform::CancellationTokenSource Token;

        // GraphQLRequestExtensions::VariablesText of the request, written on first use.
        const std::string& VariablesText() {
            if (!_variables) _variables = WriteVariables();
            return *_variables;
        }

    protected:
        virtual std::string WriteVariables() const = 0;

    private:
        std::optional<std::string> _variables;
    };

    // The exchange with the request it sends.
    template <class TVariables>
    struct ExchangeOf final : Exchange {
        explicit ExchangeOf(DTO::OperationRequest<TVariables> request)
            : Exchange(request.OperationName, request.Query), Request(std::move(request)) {}
        const DTO::OperationRequest<TVariables> Request;

    private:
        std::string WriteVariables() const override { return GraphQLUtils::GraphQLRequestExtensions::VariablesText(Request); }
    };

    explicit NetworkInFlightChecker(std::string logName) : _logName(std::move(logName)) {}

    size_t Count() const { return _requests.size(); }

    // What a caller whose wait is over gets, before it is given the caller's type (Typed).
    struct Reply {
        enum class Ending { Failure, Canceled, Answered };
        Ending How = Ending::Failure;
        // The exchange's NetworkResponse<T>, when answered.
        std::any Response;
        std::string_view OperationName;
    };

    // The exchange of an identical request: same operation name, query and variables text. An exchange
    // everyone gave up is not joined: it can only end canceled.
    template <class TVariables>
    std::shared_ptr<Exchange> Find(const DTO::OperationRequest<TVariables>& request) const {
        return FindBy(request.OperationName, request.Query,
                      [&request] { return GraphQLUtils::GraphQLRequestExtensions::VariablesText(request); });
    }
    // The same for a request not yet registered; its variables text is written once, if at all.
    std::shared_ptr<Exchange> Find(Exchange& request) const {
        return FindBy(request.OperationName, request.Query, [&request] { return request.VariablesText(); });
    }

    // The answer of an identical request in flight, once it is there; nothing when none is in flight. A
    // caller whose token fires first gets a Canceled response at its next frame.
    template <class T, class TVariables>
    Platform::Task<std::optional<Http::NetworkResponse<T>>> CheckAsync(const DTO::OperationRequest<TVariables>& request,
                                                                       Platform::CancellationToken token) {
        if (_requests.empty()) return Platform::Task<std::optional<Http::NetworkResponse<T>>>::FromResult(std::nullopt);
        auto exchange = Find(request);
        if (!exchange) return Platform::Task<std::optional<Http::NetworkResponse<T>>>::FromResult(std::nullopt);
        Join(*exchange);
        return JoinAsync<T>(std::move(exchange), std::move(token));
    }
    // The same for a request not yet registered, with the reply still to be given its type.
    Platform::Task<std::optional<Reply>> CheckAsync(Exchange& request, Platform::CancellationToken token);

    // Marks the request as in flight, with its sender as the first waiting caller.
    template <class TVariables>
    std::shared_ptr<ExchangeOf<TVariables>> Register(DTO::OperationRequest<TVariables> request) {
        auto exchange = std::make_shared<ExchangeOf<TVariables>>(std::move(request));
        Register(exchange);
        return exchange;
    }
    void Register(std::shared_ptr<Exchange> exchange) {
        exchange->Waiters = 1;
        _requests.push_back(std::move(exchange));
    }

    // Ends the exchange and hands its response (a NetworkResponse<T>) to every caller waiting on it.
    template <class T>
    void Notify(Exchange& exchange, Http::NetworkResponse<T> response) {
        Notify(exchange, std::any(std::move(response)));
    }
    void Notify(Exchange& exchange, std::any response);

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

    // Waits for the exchange's end, its abandonment or the caller's token.
    template <class T>
    static Platform::Task<Http::NetworkResponse<T>> WaitAsync(std::shared_ptr<Exchange> exchange,
                                                              Platform::CancellationToken token) {
        Wait wait(*exchange, token);
        co_await wait;
        co_return Outcome<T>(*exchange);
    }

    // What a caller whose wait is over gets: the exchange's response, or Canceled when it gave up first
    // (the exchange itself is cancelled once every caller gave up).
    template <class T>
    static Http::NetworkResponse<T> Outcome(Exchange& exchange) {
        return Typed<T>(OutcomeOf(exchange));
    }
    static Reply OutcomeOf(Exchange& exchange);

    // The reply as the caller's response.
    template <class T>
    static Http::NetworkResponse<T> Typed(Reply reply) {
        switch (reply.How) {
            case Reply::Ending::Answered:
                if (auto* response = std::any_cast<Http::NetworkResponse<T>>(&reply.Response)) return std::move(*response);
                // Identical requests select alike; a caller that breaks that rule still gets an answer.
                MismatchedType(reply.OperationName);
                break;
            case Reply::Ending::Canceled: {
                auto canceled = Http::NetworkResponse<T>::Failure();
                canceled.SetStatus(Http::NetworkResponseStatus::Canceled);
                return canceled;
            }
            case Reply::Ending::Failure: break;
        }
        return Http::NetworkResponse<T>::Failure();
    }

private:
    template <class T>
    static Platform::Task<std::optional<Http::NetworkResponse<T>>> JoinAsync(std::shared_ptr<Exchange> exchange,
                                                                             Platform::CancellationToken token) {
        Wait wait(*exchange, token);
        co_await wait;
        co_return Outcome<T>(*exchange);
    }

    template <class Variables>
    std::shared_ptr<Exchange> FindBy(std::string_view operationName, std::string_view query, Variables variablesOf) const {
        std::optional<std::string> variables;
        for (const auto& exchange : _requests) {
            if (exchange->Token.IsCancellationRequested() || exchange->OperationName != operationName) continue;
            if (!variables) variables = variablesOf();
            // The long query text last: requests of one operation differ in their variables.
            if (exchange->VariablesText() == *variables && exchange->Query == query) return exchange;
        }
        return nullptr;
    }
    // One more caller waits on the exchange.
    void Join(Exchange& exchange) const;
    static void MismatchedType(std::string_view operationName);

    std::string _logName;
    std::vector<std::shared_ptr<Exchange>> _requests;
};

inline bool NetworkInFlightChecker::Wait::Over() const {
    return _exchange.Finished || _exchange.Abandoned || _token.IsCancellationRequested();
}

}  // namespace VMR::Core::Systems::Network
