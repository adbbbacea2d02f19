#pragma once

#include <optional>
#include <string_view>

namespace VMR::DTO {

// The variables of an operation that declares none; its request carries no "variables" member.
struct NoVariables {
    bool operator==(const NoVariables&) const = default;
};

// The request of one GraphQL operation: the members of the standard JSON body of a GraphQL POST. Query
// and name view the operation class's constants, which live for the whole run.
template <class TVariables>
struct OperationRequest {
    std::string_view Query;
    std::string_view OperationName;
    std::optional<TVariables> Variables;
};

// One operation class as data, for code that walks a whole schema (checks, tools).
struct OperationListing {
    std::string_view Class;  // the class name without GQL
    std::string_view Document;
    std::string_view OperationName;
    bool Mutation = false;
    bool Sent = false;  // whether a feature of the client builds its request
    bool HasVariables = false;
};

}  // namespace VMR::DTO
