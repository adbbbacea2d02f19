#include "utils/extensions/TimeExtensions.h"

#include <cmath>
#include <limits>

namespace VMR::Core::Utils::Extensions {

// The product is taken in single precision, as the seconds are; nearbyint rounds halves to even.
int TimeExtensions::ToMilliseconds(float seconds) {
    const double rounded = std::nearbyint(seconds * 1000.0f);
    // Out-of-range input saturates instead of overflowing the conversion.
    if (std::isnan(rounded)) return 0;
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}

float TimeExtensions::ToSeconds(int milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }

float TimeExtensions::ToSeconds(int64_t milliseconds) { return static_cast<float>(milliseconds) / 1000.0f; }

}  // namespace VMR::Core::Utils::Extensions
