/*
 * Forwards tweens to the shared interpolation helper and adds a wait; the two tweens are not
 * coroutines themselves but hand back the helper's task, so cancellation and the final value are
 * settled there.
 */
#include "matchmaking/versus/VersusTweens.h"

#include <utility>

#include "utils/Easing.h"
#include "utils/Interpolation.h"

namespace VMR::Core::Scenes::Transition::Versus {

Platform::Task<> VersusTweens::LinearAsync(Progress progress, float from, float to, float duration,
                                           Platform::CancellationToken token) {
    return Utils::Interpolation::Async(std::move(progress), from, to, duration, Utils::Easing::EasingFunction::Linear,
                                       std::move(token));
}

Platform::Task<> VersusTweens::CurveAsync(Progress progress, float from, float to, float duration,
                                          const Platform::AnimationCurve& curve, Platform::CancellationToken token) {
    return Utils::Interpolation::Async(std::move(progress), from, to, duration, curve, std::move(token));
}

Platform::Task<> VersusTweens::WaitAsync(float seconds, Platform::CancellationToken token) {
    // Zero or less finishes without looking at the token, so callers test it themselves after the
    // wait.
    if (seconds <= 0.0f) co_return;
    auto pause = Platform::Delay(seconds, token);
    co_await pause;
}

}  // namespace VMR::Core::Scenes::Transition::Versus
