/*
 * Lets a request wait for an identical one already on its way. CheckAsync finds the twin and joins
 * it, Notify publishes the answer, and OutcomeOf turns the end of each wait into a reply while
 * keeping the count of waiters.
 */
#include "net/NetworkInFlightChecker.h"

namespace VMR::Core::Systems::Network {

namespace {

using Reply = NetworkInFlightChecker::Reply;

// Takes the pointer by value: Wait holds a mere reference, and Notify drops the list's own share.
Platform::Task<std::optional<Reply>> WaitForTwinAsync(std::shared_ptr<NetworkInFlightChecker::Exchange> exchange,
                                                      Platform::CancellationToken token) {
    NetworkInFlightChecker::Wait wait(*exchange, token);
    co_await wait;
    co_return NetworkInFlightChecker::OutcomeOf(*exchange);
}

}  // namespace

Platform::Task<std::optional<NetworkInFlightChecker::Reply>> NetworkInFlightChecker::CheckAsync(
    Exchange& request, Platform::CancellationToken token) {
    using Checked = Platform::Task<std::optional<Reply>>;
    if (_requests.empty()) return Checked::FromResult(std::nullopt);
    auto exchange = Find(request);
    if (!exchange) return Checked::FromResult(std::nullopt);
    Join(*exchange);
    return WaitForTwinAsync(std::move(exchange), std::move(token));
}

void NetworkInFlightChecker::Join(Exchange& exchange) const {
    Utils::Logging::Log::Info(std::string(exchange.OperationName) + " is already in flight with the same parameter(s)! (total: " +
                                  std::to_string(_requests.size()) + ")",
                              _logName);
    ++exchange.Waiters;
}

void NetworkInFlightChecker::Notify(Exchange& exchange, std::any response) {
    // Removed first, so a later identical request is sent anew. The caller must hold its own
    // share, since the exchange is still written to below.
    std::erase_if(_requests, [&exchange](const std::shared_ptr<Exchange>& entry) { return entry.get() == &exchange; });
    exchange.Response = std::move(response);
    exchange.Finished = true;
}

NetworkInFlightChecker::Reply NetworkInFlightChecker::OutcomeOf(Exchange& exchange) {
    Reply reply;
    reply.OperationName = exchange.OperationName;
    if (!exchange.Finished) {
        // Call once per waiter: with two, the first to give up leaves 1, and the second reaches 0
        // and cancels.
        if (--exchange.Waiters == 0 && !exchange.Token.IsCancellationRequested()) exchange.Token.Cancel();
        reply.How = Reply::Ending::Canceled;
        return reply;
    }
    reply.How = Reply::Ending::Answered;
    // Copied, not moved, because other waiters read the same response.
    reply.Response = exchange.Response;
    return reply;
}

void NetworkInFlightChecker::MismatchedType(std::string_view operationName) {
    Utils::Logging::Log::Error(std::string(operationName) + " was shared with a caller of another data type",
                               "NetworkInFlightChecker");
}

}  // namespace VMR::Core::Systems::Network
