#pragma once

#include <string>

#include "contracts/OperationRequest.h"
#include "contracts/helpers/StringUtils.h"
#include "net/NetworkUtils.h"
#include "net/graphql/GraphQLHttpClient.h"
#include "platform/net/HttpRequest.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

// A GraphQL request that carries its own cookie header instead of the client's.
template <class TVariables>
class GraphQLHttpRequestWithHeader {
public:
    GraphQLHttpRequestWithHeader(DTO::OperationRequest<TVariables> request, std::string cookieValue)
        : Request(std::move(request)), _cookieValue(std::move(cookieValue)) {}

    // The message the client would send for the request, with the kept cookie when it is not blank.
    Platform::HttpRequest ToHttpRequestMessage(const GraphQLHttpClient& client) const {
        auto http = client.ToHttpRequest(Request);
        if (!Utils::StringUtils::IsBlank(_cookieValue))
            http.Headers.Set(std::string(NetworkUtils::HEADER_COOKIE_UP), _cookieValue);
        return http;
    }

    DTO::OperationRequest<TVariables> Request;

private:
    std::string _cookieValue;
};

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
