/*
 * Turns the outcome of an exchange into a log line, a list of errors and a cancellation flag. The
 * template Interpret calls this one, then adds the reply itself. ToResponse leaves the errors out
 * when the flag is set.
 */
#include "net/graphql/GraphQLHttpClientExtensions.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

GraphQLSendStatus GraphQLHttpClientExtensions::Interpret(const GraphQLOutcome& exchange, std::string_view operationName,
                                                         const Platform::CancellationToken& token) {
    GraphQLSendStatus result;
    // Built for the failure lines only: most exchanges succeed.
    const auto failure = [&] { return std::string(FailureName(exchange.Failure)) + " on " + std::string(operationName) + " : "; };
    switch (exchange.Failure) {
        case GraphQLFailure::None: break;
        case GraphQLFailure::HttpStatus:
            Utils::Logging::Log::Error(failure() + exchange.Body.substr(0, LOGGED_BODY_LENGTH) + " (" +
                                           std::to_string(exchange.StatusCode) + ")",
                                       LOG);
            // Reads the whole body, not the shortened start that went to the log.
            for (const auto& error : GraphQLResponseReader::ReadFailureErrors(exchange.Body)) result.Errors.emplace_back(error);
            break;
        case GraphQLFailure::Canceled:
            result.IsCancellation = true;
            [[fallthrough]];
        case GraphQLFailure::Parse:
        case GraphQLFailure::Transport:
            Utils::Logging::Log::Error(failure() + exchange.Message, LOG);
            break;
    }
    // The token can fire after a good answer came in: the result then counts as cancelled although
    // its reply is kept.
    if (token.IsCancellationRequested()) result.IsCancellation = true;
    return result;
}

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
