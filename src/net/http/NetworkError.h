#pragma once

#include <boost/json/value.hpp>

#include <map>
#include <optional>
#include <string>

#include "net/graphql/GraphQLError.h"

namespace VMR::Core::Systems::Network::Http {

// One error reported for a request: the server's error code and its extension members.
struct NetworkError {
    using DetailsMap = std::map<std::string, boost::json::value>;

    std::string Message;
    std::optional<DetailsMap> Details;

    NetworkError() = default;
    NetworkError(std::string message, std::optional<DetailsMap> details)
        : Message(std::move(message)), Details(std::move(details)) {}
    explicit NetworkError(const GraphQLUtils::GraphQLError& error) : Message(error.Message), Details(error.Extensions) {}
};

}  // namespace VMR::Core::Systems::Network::Http
