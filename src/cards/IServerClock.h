#pragma once

#include "utils/DateTime.h"

namespace VMR::Core::Services::Time {

// The server's "now", for the card services' countdowns; the account keeps the clock and sits above the
// cards, so they know it only by this.
class IServerClock {
public:
    virtual ~IServerClock() = default;
    virtual Utils::DateTime ServerUtcNow() const = 0;
};

}  // namespace VMR::Core::Services::Time
