// One text of the API socket into an ApiMessage: strict conversion, member names in any letter case.
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "contracts/ContractJson.h"
#include "contracts/gameplay/ApiMessageReader.h"

using VMR::DTO::ContractJson;
using VMR::DTO::TcgGameplay::ApiMessageReader;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    VMR::Fuzz::QuietLogs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto text = VMR::Fuzz::AsText(data, size);
    VMR::Fuzz::ResetLogged();
    const auto message = ApiMessageReader::Read(text);
    const bool blank = text.find_first_not_of(" \t\r\n\f\v") == std::string_view::npos;
    if (!message) {
        // Dropped silently only when blank; otherwise the failure and the text are reported.
        FUZZ_CHECK(blank == (VMR::Fuzz::Logged().Error == 0));
        return 0;
    }
    FUZZ_CHECK(VMR::Fuzz::Logged().Error == 0);
    // What was read, written in the contracts' form, reads back to the same message.
    const std::string written = ContractJson::Write(*message);
    VMR::Fuzz::ResetLogged();
    const auto again = ApiMessageReader::Read(written);
    FUZZ_CHECK(again.has_value(), written);
    FUZZ_CHECK(*again == *message, written);
    return 0;
}
