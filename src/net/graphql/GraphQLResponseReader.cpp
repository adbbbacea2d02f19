/*
 * Turns reply text into a JSON tree and takes the GraphQL errors out of it. ParseObject has to
 * succeed first, since ReadErrors takes the root to be an object. A conversion that throws inside
 * ReadErrors is left to the caller, and ReadFailureErrors turns it into the empty list.
 */
#include "net/graphql/GraphQLResponseReader.h"

#include <boost/json/parse.hpp>

namespace VMR::Core::Systems::Network::GraphQLUtils {

bool GraphQLResponseReader::ParseObject(std::string_view body, boost::json::value& root, std::string& error,
                                        boost::json::storage_ptr storage) {
    boost::system::error_code ec;
    // Parsing into the storage root already uses lets the assignment move the tree; with differing
    // storages it would be copied.
    root = boost::json::parse(boost::json::string_view(body.data(), body.size()), ec, std::move(storage));
    if (ec) {
        error = ec.message();
        return false;
    }
    if (!root.is_object()) {
        error = "the reply is not a JSON object";
        return false;
    }
    return true;
}

bool GraphQLResponseReader::ReadErrors(const boost::json::value& root, std::optional<std::vector<GraphQLError>>& errors,
                                       std::string& error) {
    const auto* list = root.as_object().if_contains("errors");
    // A missing or null list is no failure: errors stays unset.
    if (!list || list->is_null()) return true;
    if (!list->is_array()) {
        error = "\"errors\" is not an array";
        return false;
    }
    errors.emplace();
    Utils::Json::FromJson(*list, *errors, DTO::ContractJson::ReadContext());
    return true;
}

std::vector<GraphQLError> GraphQLResponseReader::ReadFailureErrors(std::string_view body) {
    boost::json::value root;
    std::string error;
    if (!ParseObject(body, root, error)) return {};
    try {
        const auto& object = root.as_object();
        // An array decides the result even when empty: {"errors":[],"message":"x"} gives no
        // errors, and the message is not looked at.
        if (const auto* list = object.if_contains("errors"); list && list->is_array()) {
            std::optional<std::vector<GraphQLError>> errors;
            ReadErrors(root, errors, error);
            return errors ? std::move(*errors) : std::vector<GraphQLError>{};
        }
        // A bare object counts only when it says what went wrong; a proxy's or gateway's own JSON does not.
        if (const auto* message = object.if_contains("message"); message && message->is_string()) {
            GraphQLError single;
            Utils::Json::FromJson(root, single, DTO::ContractJson::ReadContext());
            return {std::move(single)};
        }
    } catch (const std::exception&) {
    }
    // Reached by objects of neither shape and after a failed conversion.
    return {};
}

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
