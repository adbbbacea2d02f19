#pragma once

#include <optional>
#include <vector>

#include "net/graphql/GraphQLError.h"
#include "platform/net/HttpHeaders.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

// A GraphQL reply: the data object read into the operation's response record, and the errors. Headers
// holds the HTTP answer's header fields when the reply came over HTTP.
template <class T>
struct GraphQLResponse {
    std::optional<T> Data;
    std::optional<std::vector<GraphQLError>> Errors;
    std::optional<Platform::HttpHeaders> Headers;
};

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
