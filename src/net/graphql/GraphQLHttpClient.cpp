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

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
