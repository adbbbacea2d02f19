// A GraphQL answer of a duel command into its list of game messages (the initialise step among them),
// with the rule for members unknown to this build.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "contracts/ContractJson.h"
#include "contracts/common/CommonEnums.h"
#include "contracts/game/GameEnums.h"
#include "contracts/game/GameMessageReader.h"
#include "contracts/game/operations/DuelPveInitializeAutomaticDuelGQL.h"
#include "contracts/game/records/FGameMessage.h"
#include "contracts/game/records/FInitializeStep.h"
#include "net/graphql/GraphQLResponseReader.h"

namespace {

using namespace VMR::DTO;
using namespace VMR::DTO::TcgGame;

using Response = DuelPveInitializeAutomaticDuelGQL::Response;
using VMR::Core::Systems::Network::GraphQLUtils::GraphQLResponse;
using VMR::Core::Systems::Network::GraphQLUtils::GraphQLResponseReader;

// Expects a list that DropUnknown has already been through: a message of unknown type may remain,
// but only as a bare type with no payload, while an action of unknown type may not remain at all.
void CheckRead(const std::vector<FGameMessage>& messages) {
    for (const auto& message : messages) {
        if (message.Type == MessageTypes::Unknown) {
            FUZZ_CHECK(!message.Step && !message.Actions && !message.Supplement && !message.Probe && !message.Lobby);
        }
        if (message.Actions)
            for (const auto& action : *message.Actions) FUZZ_CHECK(action.Type != VMR::DTO::TcgCommon::ActionTypes::Unknown);
    }
    // Written back, the list reads as the same messages, and writes as the same text.
    const std::string written = ContractJson::Write(messages);
    // Passed to the second read, so that a failure prints the reader's reason next to the text
    // that caused it.
    std::string error;
    const auto again = GameMessageReader::ReadMessages(written, error);
    FUZZ_CHECK(again.has_value(), error + "\n  " + written);
    // The first written text is the reference: comparing texts also catches a member that is lost
    // or changed on the way back in.
    FUZZ_CHECK(ContractJson::Write(*again) == written, written);
    for (const auto& message : *again) {
        // The initialise step is also written and read alone, straight through ContractJson into a
        // fresh record, so its own conversion is tested without GameMessageReader around it.
        if (!message.Step || !message.Step->Initialize) continue;
        const std::string step = ContractJson::Write(*message.Step->Initialize);
        FInitializeStep initialize;
        ContractJson::Read(step, initialize);
        FUZZ_CHECK(ContractJson::Write(initialize) == step, step);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    GraphQLResponse<Response> answer;
    std::string error;
    if (!GraphQLResponseReader::Read(text, answer, error)) {
        FUZZ_CHECK(!error.empty(), "a refused answer carries its reason");
        return 0;
    }
    // An accepted answer may still lack its data or this command's list; there is then nothing to
    // check.
    if (!answer.Data || !answer.Data->DuelPveInitializeAutomaticDuel) return 0;
    auto& messages = *answer.Data->DuelPveInitializeAutomaticDuel;
    // Works in place on the answer's own list and has to precede CheckRead, which aborts on an
    // action of unknown type.
    GameMessageReader::DropUnknown(messages);
    CheckRead(messages);
    return 0;
}
