#pragma once

#include <cstdint>

namespace VMR::Core::Utils::Extensions {

class TimeExtensions {
public:
    // Rounded to the nearest millisecond, halves to even.
    static int ToMilliseconds(float seconds);
    static float ToSeconds(int milliseconds);
    static float ToSeconds(int64_t milliseconds);
};

}  // namespace VMR::Core::Utils::Extensions
