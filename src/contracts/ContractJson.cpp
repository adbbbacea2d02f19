#include "contracts/ContractJson.h"

#include <string>

#include "platform/core/PlatformLog.h"

namespace VMR::DTO {

namespace {

void WarnUnknownMember(std::string_view line) {
    std::string text = "Contracts | ";
    text += line;
    Platform::PlatformLog::Warning(text);
}

}  // namespace

const Core::Utils::Json::ReadContext& ContractJson::ReadContext() {
    static const Core::Utils::Json::ReadContext context{&WarnUnknownMember};
    return context;
}

}  // namespace VMR::DTO
