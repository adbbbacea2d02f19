#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "contracts/OperationRequest.h"
#include "utils/JSON.h"

namespace VMR::Core::Systems::Network::GraphQLUtils {

// What makes two requests the same request: operation name, query text and the compact JSON of the
// variables with empty members left out (the empty text when there are none).
// Name and query view the operation class's constants, which live for the whole run.
struct GraphQLRequestKey {
    std::string_view OperationName;
    std::string_view Query;
    std::string Variables;

    // The long query text last: requests of one operation differ in their variables.
    bool operator==(const GraphQLRequestKey& other) const {
        return OperationName == other.OperationName && Variables == other.Variables && Query == other.Query;
    }
};

class GraphQLRequestExtensions {
public:
    template <class TVariables>
    static std::string VariablesText(const DTO::OperationRequest<TVariables>& request) {
        std::string text;
        if constexpr (!std::is_same_v<TVariables, DTO::NoVariables>) {
            if (request.Variables) Utils::JSON::TrySerialize(*request.Variables, text, false);
        }
        return text;
    }

    template <class TVariables>
    static GraphQLRequestKey KeyOf(const DTO::OperationRequest<TVariables>& request) {
        return {request.OperationName, request.Query, VariablesText(request)};
    }

    template <class A, class B>
    static bool IsEquivalent(const DTO::OperationRequest<A>* request, const DTO::OperationRequest<B>* other) {
        if (!request || !other) return request == nullptr && other == nullptr;
        if (request->OperationName != other->OperationName || request->Query != other->Query) return false;
        return VariablesText(*request) == VariablesText(*other);
    }
    template <class A, class B>
    static bool IsEquivalent(const DTO::OperationRequest<A>& request, const DTO::OperationRequest<B>& other) {
        return IsEquivalent(&request, &other);
    }
};

}  // namespace VMR::Core::Systems::Network::GraphQLUtils
