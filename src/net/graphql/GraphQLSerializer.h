#pragma once

#include <string>
#include <string_view>

#include "contracts/ContractJson.h"
#include "contracts/OperationRequest.h"
#include "net/graphql/GraphQLResponse.h"
#include "net/graphql/GraphQLResponseReader.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

// The JSON rule both GraphQL clients share: compact text, enumerations by member name. Tools that send a
// converted request themselves write and read through it, so they speak exactly as the clients do.
class GraphQLSerializer {
public:
    // The body of the request's POST.
    template <class TVariables>
    std::string SerializeRequest(const DTO::OperationRequest<TVariables>& request) const {
        return DTO::ContractJson::WriteRequest(request);
    }
    // A reply body read into its response record; false with the reason for malformed text.
    template <class T>
    bool TryDeserializeResponse(std::string_view body, GraphQLResponse<T>& response, std::string& error) const {
        return GraphQLResponseReader::Read(body, response, error);
    }
};

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
