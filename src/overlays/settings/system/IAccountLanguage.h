#pragma once

#include <optional>

#include "contracts/api/records/FCommandResult.h"
#include "contracts/common/CommonEnums.h"
#include "net/http/NetworkResponse.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::User {

// Where the language the player picks is sent to their account; the account sits above the overlays.
class IAccountLanguage {
public:
    using LanguageResponse = Systems::Network::Http::NetworkResponse<std::optional<DTO::TcgApi::FCommandResult>>;

    virtual ~IAccountLanguage() = default;
    // The answer is passed on unread.
    virtual Platform::Task<LanguageResponse> UpdateLanguageAsync(DTO::TcgCommon::LanguageCode language,
                                                                 Platform::CancellationToken token = {}) = 0;
};

}  // namespace VMR::Core::Services::User
