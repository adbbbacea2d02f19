/*
 * Sorts an HTTP answer or a cancellation into the failure fields of an exchange. ReadAnswer calls
 * ReadFailure first and parses the body only when it returns false. SendMutationAsync reaches
 * Cancel when awaiting the post throws a cancellation.
 */
#include "net/graphql/GraphQLHttpClient.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

std::string_view FailureName(GraphQLFailure failure) {
    switch (failure) {
        case GraphQLFailure::None: return "None";
        case GraphQLFailure::HttpStatus: return "HttpStatusFailure";
        case GraphQLFailure::Parse: return "ParseFailure";
        case GraphQLFailure::Canceled: return "Cancellation";
        case GraphQLFailure::Transport: return "TransportFailure";
    }
    return "Failure";
}

bool GraphQLHttpClient::ReadFailure(Platform::HttpResponse& answer, GraphQLOutcome& exchange) {
    if (!answer.HasResponse()) {
        exchange.Failure = GraphQLFailure::Transport;
        exchange.Message = std::string(Platform::ToString(answer.Error)) + ": " + answer.ErrorMessage;
        return true;
    }
    // Both bounds are inclusive: 204 goes on to the parser, 304 fails here.
    if (answer.Status < 200 || answer.Status > 299) {
        exchange.Failure = GraphQLFailure::HttpStatus;
        exchange.StatusCode = answer.Status;
        // Moved, not copied: after a true return the body is to be read from the exchange.
        exchange.Body = std::move(answer.Body);
        return true;
    }
    return false;
}

void GraphQLHttpClient::Cancel(const Platform::OperationCanceledException& canceled, GraphQLOutcome& exchange) {
    exchange.Failure = GraphQLFailure::Canceled;
    exchange.Message = canceled.what();
}

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
