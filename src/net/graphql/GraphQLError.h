#pragma once

#include <boost/json/value.hpp>

#include <map>
#include <optional>
#include <string>

#include "utils/json/Json.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

// One entry of a GraphQL reply's "errors" array; the servers put an error code in "message".
struct GraphQLError {
    std::string Message;
    std::optional<std::map<std::string, boost::json::value>> Extensions;

    static const Utils::Json::RecordTable<GraphQLError>& JsonTable() {
        static const Utils::Json::RecordTable<GraphQLError> table{Utils::Json::Rules::Contract, {
            Utils::Json::Field<&GraphQLError::Message>("Message"),
            Utils::Json::Field<&GraphQLError::Extensions>("Extensions"),
        }};
        return table;
    }
};

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
