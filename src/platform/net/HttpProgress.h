#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

namespace VMR::Platform {

// Progress of a download, updated as bytes arrive; the caller reads it at its own pace (once per frame).
struct HttpProgress {
    uint64_t Received = 0;
    // The announced length, when the server gave one.
    std::optional<uint64_t> Total;
    bool Done = false;
    // Called with each block of a download body as it is written, so a caller can digest the file
    // while it streams.
    std::function<void(const char* data, size_t size)> OnData;

    // 0 to 1; 0 while the total is unknown, 1 once done.
    double Fraction() const {
        if (Done) return 1.0;
        if (!Total || *Total == 0) return 0.0;
        const double fraction = static_cast<double>(Received) / static_cast<double>(*Total);
        return fraction > 1.0 ? 1.0 : fraction;
    }
};

}  // namespace VMR::Platform
