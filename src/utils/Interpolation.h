#pragma once

#include <concepts>
#include <functional>
#include <utility>

#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "utils/Easing.h"

namespace VMR::Core::Utils {

// Anything that can be read at a time between 0 and 1 (the engine's animation curve).
template <class Curve>
concept EvaluableCurve = requires(const Curve& curve, float t) {
    { curve.Evaluate(t) } -> std::convertible_to<float>;
};

class Interpolation {
public:
    using Progress = std::function<void(float)>;

    // The tween: calls progress once per frame on scaled game time, first in the calling frame with
    // `from`, and last with exactly `to`. The eased value is clamped to 0-1, so elastic and bounce curves
    // never overshoot. A cancellation seen between frames ends the tween quietly without the final call;
    // one that comes during the frame wait ends the task as canceled.
    static Platform::Task<> Async(Progress progress, float from, float to, float duration,
                                  Easing::EasingFunction ease, Platform::CancellationToken token);

    // The same, with an editor-set curve read at t in place of an easing; the curve is copied.
    template <EvaluableCurve Curve>
    static Platform::Task<> Async(Progress progress, float from, float to, float duration, Curve curve,
                                  Platform::CancellationToken token) {
        return Run(std::move(progress), from, to, duration,
                   [held = std::move(curve)](float t) { return static_cast<float>(held.Evaluate(t)); },
                   std::move(token));
    }

    // A value outside the enumeration is returned unchanged, as Linear does.
    static float EaseByFunction(float value, Easing::EasingFunction func);

    // Local 0-1 progress of a phase that occupies [subStartTime, subEndTime] of an overall 0-1 progress.
    static float SubTime(float globalTime, float subStartTime, float subEndTime);

    // Local 0-1 progress of element `index` of a staggered sequence: element starts are spread evenly over
    // the time the sequence leaves free, and each element runs for its share of the total.
    static float OffsetTime(float globalTime, float totalDuration, float elementDuration, int totalIndex, int index);

private:
    static Platform::Task<> Run(Progress progress, float from, float to, float duration,
                                std::function<float(float)> ease, Platform::CancellationToken token);
};

}  // namespace VMR::Core::Utils
