/*
 * Plays one tween over and over inside a single coroutine, reporting a value per frame through the
 * callback until the token is cancelled.
 */
#include "utils/RepeatedTween.h"

#include <algorithm>

#include "platform/loop/PlayerLoop.h"
#include "platform/loop/Elapsed.h"
#include "platform/task/Awaiters.h"

namespace VMR::Core::Utils {

Platform::Task<> RepeatedTween(Interpolation::Progress progress, float from, float to, float duration,
                               Easing::EasingFunction ease, Platform::CancellationToken token) {
    // Written as a negation so that NaN is turned away along with zero and negative lengths; a
    // zero length would otherwise loop without ever reaching the await.
    if (!(duration > 0.0f)) co_return;
    while (!token.IsCancellationRequested()) {
        const double start = Platform::PlayerLoop::Current().GetTime().Time;
        double elapsed = 0.0;
        while (!Platform::DurationReached(elapsed, duration) && !token.IsCancellationRequested()) {
            const float eased = std::clamp(Interpolation::EaseByFunction(static_cast<float>(elapsed / duration), ease), 0.0f, 1.0f);
            progress(from + eased * (to - from));
            co_await Platform::NextFrame(token);
            elapsed = Platform::PlayerLoop::Current().GetTime().Time - start;
        }
        // The last frame seldom lands exactly on the duration, so the end value is sent
        // explicitly; a cancelled sweep stops where it was.
        if (!token.IsCancellationRequested()) progress(to);
    }
}

}  // namespace VMR::Core::Utils
