#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "contracts/OperationRequest.h"
#include "utils/json/Json.h"

namespace VMR::DTO {

// The wire conventions shared by both schemas' records and the game messages: requests write every
// field (empty ones as null) without indentation; answers and messages read absent or null members as
// empty or zero, ignore members without a field, and read an unknown enumeration member as its
// Unknown state with one warning line.
class ContractJson {
public:
    static constexpr std::string_view LOG = "Contracts";

    static const Core::Utils::Json::ReadContext& ReadContext();

    template <class T>
    static std::string Write(const T& value) {
        return Core::Utils::Json::Serialize(value, false, Core::Utils::Json::NullHandling::Include);
    }

    // Throws Core::Utils::Json::Error on malformed text or a value of the wrong kind.
    template <class T>
    static void Read(std::string_view text, T& out) {
        Core::Utils::Json::Deserialize(text, out, ReadContext());
    }

    // The query as a JSON string, as Writer::String writes it.
    static void WriteQuery(Core::Utils::Json::Writer& writer, std::string_view query);

    // The JSON body of a GraphQL POST: "query", "operationName" and, for an operation that declares a
    // variable, "variables".
    template <class TVariables>
    static std::string WriteRequest(const OperationRequest<TVariables>& request) {
        std::string out;
        out.reserve(request.Query.size() + 256);
        Core::Utils::Json::Writer writer(out, false);
        writer.BeginObject();
        bool first = true;
        writer.Separate(first);
        writer.Key("query");
        WriteQuery(writer, request.Query);
        writer.Separate(first);
        writer.Key("operationName");
        writer.String(request.OperationName);
        if constexpr (!std::is_same_v<TVariables, NoVariables>) {
            writer.Separate(first);
            writer.Key("variables");
            if (request.Variables)
                Core::Utils::Json::WriteValue(writer, *request.Variables, {},
                                              Core::Utils::Json::WriteContext{Core::Utils::Json::NullHandling::Include});
            else
                writer.Null();
        }
        writer.EndObject(first);
        return out;
    }
};

}  // namespace VMR::DTO
