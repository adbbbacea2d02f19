#pragma once

#include <optional>
#include <string>

#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Network::Auth {

// The one-time code a portal page opens with; the sign-in that asks the server for it sits above the overlays.
class ILoginCodeSource {
public:
    virtual ~ILoginCodeSource() = default;
    // Nothing when the request fails, its answer cannot be read or the token is cancelled.
    virtual Platform::Task<std::optional<std::string>> GetLoginCodeAsync(Platform::CancellationToken token) = 0;
};

}  // namespace VMR::Core::Services::Network::Auth
