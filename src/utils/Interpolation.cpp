/*
 * Moves a value between two ends over successive frames, and turns overall progress into the local
 * progress of one phase or staggered element. Both public tweens hand their easing to Run as a
 * plain function, so one loop serves enumerated easings and curves alike.
 */
#include "utils/Interpolation.h"

#include <algorithm>

#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Elapsed.h"
#include "platform/task/Awaiters.h"

namespace VMR::Core::Utils {

namespace {
double ScaledFrameTime() { return Platform::PlayerLoop::Current().GetTime().Time; }
}  // namespace

Platform::Task<> Interpolation::Async(Progress progress, float from, float to, float duration,
                                      Easing::EasingFunction ease, Platform::CancellationToken token) {
    return Run(std::move(progress), from, to, duration, [ease](float t) { return EaseByFunction(t, ease); },
               std::move(token));
}

Platform::Task<> Interpolation::Run(Progress progress, float from, float to, float duration,
                                    std::function<float(float)> ease, Platform::CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;
    // A zero or negative duration skips the loop and goes straight to the final call.
    duration = std::max(duration, 0.0f);
    if (duration > 0.0f) {
        const double start = ScaledFrameTime();
        double elapsed = 0.0;
        while (!Platform::DurationReached(elapsed, duration) && !token.IsCancellationRequested()) {
            const float t = static_cast<float>(elapsed / duration);
            const float eased = std::clamp(ease(t), 0.0f, 1.0f);
            progress(from + eased * (to - from));
            co_await Platform::NextFrame(token);
            // Measured from the start each frame rather than summed, so rounding errors do not
            // build up.
            elapsed = ScaledFrameTime() - start;
        }
    }
    // The calls in the loop use times from before the duration was reached, so this one is needed
    // to land exactly on the target.
    if (!token.IsCancellationRequested()) progress(to);
}

float Interpolation::EaseByFunction(float value, Easing::EasingFunction func) {
    using F = Easing::EasingFunction;
    switch (func) {
        case F::Linear: return Easing::Linear(value);
        case F::EaseInQuad: return Easing::EaseInQuad(value);
        case F::EaseOutQuad: return Easing::EaseOutQuad(value);
        case F::EaseInOutQuad: return Easing::EaseInOutQuad(value);
        case F::EaseInCubic: return Easing::EaseInCubic(value);
        case F::EaseOutCubic: return Easing::EaseOutCubic(value);
        case F::EaseInOutCubic: return Easing::EaseInOutCubic(value);
        case F::EaseInQuart: return Easing::EaseInQuart(value);
        case F::EaseOutQuart: return Easing::EaseOutQuart(value);
        case F::EaseInOutQuart: return Easing::EaseInOutQuart(value);
        case F::EaseInQuint: return Easing::EaseInQuint(value);
        case F::EaseOutQuint: return Easing::EaseOutQuint(value);
        case F::EaseInOutQuint: return Easing::EaseInOutQuint(value);
        case F::EaseInElastic: return Easing::EaseInElastic(value);
        case F::EaseOutElastic: return Easing::EaseOutElastic(value);
        case F::EaseInOutElastic: return Easing::EaseInOutElastic(value);
        case F::EaseInBounce: return Easing::EaseInBounce(value);
        case F::EaseOutBounce: return Easing::EaseOutBounce(value);
        case F::EaseInOutBounce: return Easing::EaseInOutBounce(value);
    }
    return value;
}

// A phase from 0.2 to 0.6 read at 0.3 gives 0.1 / 0.4 = 0.25; earlier times give 0 and later ones
// 1. The end must lie above the start, as their difference is the divisor.
float Interpolation::SubTime(float globalTime, float subStartTime, float subEndTime) {
    return std::clamp((globalTime - subStartTime) / (subEndTime - subStartTime), 0.0f, 1.0f);
}

// With a total of 2, elements of 0.5 and totalIndex 4, index 2 starts at 1.5 * 0.5 / 2 = 0.375 and
// lasts 0.25 of the whole, so at 0.5 it is half done. Index 4 would start at 0.75 and end exactly
// at 1.
float Interpolation::OffsetTime(float globalTime, float totalDuration, float elementDuration, int totalIndex,
                                int index) {
    const float ratio = static_cast<float>(index) / static_cast<float>(totalIndex);
    const float offset = (totalDuration - elementDuration) * ratio / totalDuration;
    const float local = (globalTime - offset) / (elementDuration / totalDuration);
    return std::clamp(local, 0.0f, 1.0f);
}

}  // namespace VMR::Core::Utils
