#pragma once

#include <cmath>

namespace VMR::Platform {

// Whether frame time elapsed since a start has reached a duration. The tolerance absorbs float drift
// from summing frame deltas (60 frames of 1/60 s is one second), and the rounding of a duration written
// as a float, up to half a float's step (0.2f is 3e-9 s above 0.2): without it a fade of 0.2f at 30 frames
// a second takes a seventh frame.
inline bool DurationReached(double elapsed, double duration) {
    return elapsed + 1e-9 + std::abs(duration) * 0x1p-24 >= duration;
}

}  // namespace VMR::Platform
