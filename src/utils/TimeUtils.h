#pragma once

#include <cstdint>

#include "utils/DateTime.h"

namespace VMR::Core::Utils {

class TimeUtils {
public:
    // The instant that many milliseconds after the Unix epoch (UTC, offset zero).
    static DateTime DateOffsetFromTimestamp(int64_t milliseconds) {
        return DateTime(std::chrono::duration_cast<Ticks>(std::chrono::milliseconds(milliseconds)));
    }
};

}  // namespace VMR::Core::Utils
