#pragma once

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/value.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "contracts/ContractJson.h"
#include "net/graphql/GraphQLResponse.h"
#include "utils/json/Json.h"
#include "utils/json/JsonParser.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

// Reads GraphQL reply bodies. Nothing here throws: malformed text gives false with the reason.
class GraphQLResponseReader {
public:
    // A reply: a JSON object with an optional "data" object (read into the operation's response record)
    // and an optional "errors" array.
    template <class T>
    static bool Read(std::string_view body, GraphQLResponse<T>& response, std::string& error) {
        response = GraphQLResponse<T>();
        // The tree lives only while the record is read (which copies what it keeps): it goes in scratch memory.
        Utils::Json::ScratchArena arena(body.size());
        boost::json::monotonic_resource resource(arena.Data(), arena.Size());
        boost::json::value root(&resource);
        if (!ParseObject(body, root, error, &resource)) return false;
        try {
            const auto& object = root.as_object();
            if (const auto* data = object.if_contains("data"); data && !data->is_null()) {
                response.Data.emplace();
                Utils::Json::FromJson(*data, *response.Data, DTO::ContractJson::ReadContext());
            }
            if (!ReadErrors(root, response.Errors, error)) return false;
        } catch (const std::exception& failure) {
            error = failure.what();
            response = GraphQLResponse<T>();
            return false;
        }
        return true;
    }

    // The errors of a failed HTTP exchange's body: the entries of a standard "errors" array, or one error
    // object with a "message". Empty for anything else (blank, not JSON, other shapes).
    static std::vector<GraphQLError> ReadFailureErrors(std::string_view body);

private:
    static bool ParseObject(std::string_view body, boost::json::value& root, std::string& error,
                            boost::json::storage_ptr storage = {});
    static bool ReadErrors(const boost::json::value& root, std::optional<std::vector<GraphQLError>>& errors,
                           std::string& error);
};

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
