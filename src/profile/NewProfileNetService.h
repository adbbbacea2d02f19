#pragma once

#include <optional>
#include <string>

#include "contracts/api/records/FSuccess.h"
#include "net/http/NetworkResponse.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Profile {

// The profile's requests to the API server. Built by the profile subsystem.
class NewProfileNetService {
public:
    virtual ~NewProfileNetService() = default;
    // The mutation "RedeemCodesClaimReward" with the code; its success record.
    virtual Platform::Task<Systems::Network::Http::NetworkResponse<std::optional<DTO::TcgApi::FSuccess>>> RedeemCodeAsync(
        std::string code, Platform::CancellationToken token) = 0;
};

}  // namespace VMR::Core::Services::Profile
