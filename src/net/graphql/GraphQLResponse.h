#pragma once

#include <optional>
#include <vector>

#include "net/graphql/GraphQLError.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

// A GraphQL reply: the data object read into the operation's response record, and the errors.
template <class T>
struct GraphQLResponse {
    std::optional<T> Data;
    std::optional<std::vector<GraphQLError>> Errors;
};

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
