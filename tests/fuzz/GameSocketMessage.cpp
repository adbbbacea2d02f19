// A text of the game socket into one game message, and a recorded duel's events into a list of them.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "contracts/ContractJson.h"
#include "contracts/game/GameMessageReader.h"

using namespace VMR::DTO;
using namespace VMR::DTO::TcgGame;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    std::string error;
    // The same bytes are tried as a single message and then as a list, whichever way the first
    // attempt ends.
    if (const auto message = GameMessageReader::ReadMessage(text, error)) {
        const std::string written = ContractJson::Write(*message);
        // Reuses the error text on purpose of the detail below: if this read is refused, the
        // reason printed is that of the written text, not of the input.
        const auto again = GameMessageReader::ReadMessage(written, error);
        FUZZ_CHECK(again.has_value(), error + "\n  " + written);
        FUZZ_CHECK(ContractJson::Write(*again) == written, written);
    } else {
        FUZZ_CHECK(!error.empty(), "a refused message carries its reason");
    }
    // Without this, a reason left by the single-message read would satisfy the check that a
    // refused list carries its own.
    error.clear();
    if (const auto messages = GameMessageReader::ReadMessages(text, error)) {
        const std::string written = ContractJson::Write(*messages);
        const auto again = GameMessageReader::ReadMessages(written, error);
        FUZZ_CHECK(again.has_value(), error + "\n  " + written);
        FUZZ_CHECK(ContractJson::Write(*again) == written, written);
    } else {
        FUZZ_CHECK(!error.empty(), "a refused list carries its reason");
    }
    return 0;
}
