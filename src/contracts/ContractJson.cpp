#include "contracts/ContractJson.h"

#include "utils/logging/Log.h"

namespace VMR::DTO {

namespace {

void WarnUnknownMember(std::string_view line) { Core::Utils::Logging::Log::Warning(line, ContractJson::LOG); }

}  // namespace

const Core::Utils::Json::ReadContext& ContractJson::ReadContext() {
    static const Core::Utils::Json::ReadContext context{&WarnUnknownMember};
    return context;
}

}  // namespace VMR::DTO
