#pragma once

#include "utils/DateTime.h"

namespace VMR::Core::Services::Time {

// The clock of the game server. Built by the sign-in subsystem.
class TimeService {
public:
    virtual ~TimeService() = default;
    // The current UTC time corrected by the shift to the server's clock.
    virtual Utils::DateTime ServerUtcNow() const = 0;
};

}  // namespace VMR::Core::Services::Time
