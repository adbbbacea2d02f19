#pragma once

#include "utils/Interpolation.h"

namespace VMR::Core::Utils {

// The same tween again and again until the token is cancelled, as a loop of Interpolation::Async calls
// would play it (each sweep's last value, then the next sweep's first in that frame), but in one task for
// all the sweeps: a looping animation allocates nothing per sweep. A sweep of no length plays nothing.
Platform::Task<> RepeatedTween(Interpolation::Progress progress, float from, float to, float duration,
                               Easing::EasingFunction ease, Platform::CancellationToken token);

}  // namespace VMR::Core::Utils
