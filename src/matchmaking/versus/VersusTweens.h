#pragma once

#include <functional>

#include "platform/math/AnimationCurve.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Transition::Versus {

// The two tween forms of the versus views, on scaled game time; both end on the exact end value unless
// cancelled, and a duration of 0 or less gives it at once.
class VersusTweens {
public:
    using Progress = std::function<void(float)>;

    // p = from + min(elapsed / duration, 1) x (to - from); the caller reshapes p through its curve unclamped.
    static Platform::Task<> LinearAsync(Progress progress, float from, float to, float duration, Platform::CancellationToken token);
    // value = from + clamp01(curve(elapsed / duration)) x (to - from).
    static Platform::Task<> CurveAsync(Progress progress, float from, float to, float duration,
                                       const Platform::AnimationCurve& curve, Platform::CancellationToken token);
    // A wait measured at each frame update; none at all for 0 or less.
    static Platform::Task<> WaitAsync(float seconds, Platform::CancellationToken token);
};

}  // namespace VMR::Core::Scenes::Transition::Versus
