// GraphQL reply bodies: the envelope with its data and its errors (extensions of any shape), and the
// error body of a failed HTTP exchange. Nothing throws; a refusal carries its reason.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "contracts/ContractJson.h"
#include "contracts/game/operations/DuelSendEmoteGQL.h"
#include "net/graphql/GraphQLResponseReader.h"

using namespace VMR::Core::Systems::Network::GraphQLUtils;
using Response = VMR::DTO::TcgGame::DuelSendEmoteGQL::Response;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    GraphQLResponse<Response> response;
    std::string error;
    if (GraphQLResponseReader::Read(text, response, error)) {
        if (response.Errors)
            for (const auto& entry : *response.Errors) (void)VMR::DTO::ContractJson::Write(entry);
    } else {
        FUZZ_CHECK(!error.empty(), "a refused reply carries its reason");
    }
    for (const auto& entry : GraphQLResponseReader::ReadFailureErrors(text)) (void)VMR::DTO::ContractJson::Write(entry);
    return 0;
}
