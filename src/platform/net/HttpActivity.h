#pragma once

#include <cstdint>

namespace VMR::Platform {

// The HTTP exchanges of every client of the process so far: started, and ended (answered, failed or
// cancelled). Test tools read from it whether a screen's requests are still on their way.
struct HttpActivity {
    uint64_t Started = 0;
    uint64_t Ended = 0;
    uint64_t Pending() const { return Started - Ended; }

    static HttpActivity Now();
};

namespace HttpDetail {
// Counts an exchange from its making to its end, whichever way it ends.
struct ExchangeCount {
    ExchangeCount();
    ~ExchangeCount();
    ExchangeCount(const ExchangeCount&) = delete;
    ExchangeCount& operator=(const ExchangeCount&) = delete;
};
}  // namespace HttpDetail

}  // namespace VMR::Platform
