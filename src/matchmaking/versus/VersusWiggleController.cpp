/*
 * Repeats one-cycle tweens that set an element's height and tilt, from Awake until OnDestroy or
 * the destructor cancels their token; the parameters must be injected before Awake, since a loop
 * that finds none ends.
 */
#include "matchmaking/versus/VersusWiggleController.h"

#include <cmath>
#include <numbers>

#include "matchmaking/versus/VersusParameters.h"
#include "matchmaking/versus/VersusTweens.h"
#include "platform/ui/RectTransform.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Versus {

using Utils::Extensions::CancellationTokenSourceExtensions;

VersusWiggleController::~VersusWiggleController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void VersusWiggleController::Awake() {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    WiggleAsync(_token->Token()).Forget();
}

void VersusWiggleController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Platform::Task<> VersusWiggleController::WiggleAsync(Platform::CancellationToken token) {
    if (!_params) co_return;
    while (!token.IsCancellationRequested()) {
        // Copied once a cycle, so changed tuning or a new target takes effect when the next cycle
        // starts.
        const VersusWiggleParameters params = *_params;
        auto target = _target;
        // A tween of no length ends at once, and the loop would then spin without giving up the
        // frame.
        const float duration = params.Duration > 0.0f ? params.Duration : MIN_DURATION;
        auto tween = VersusTweens::LinearAsync(
            [target, params](float p) {
                Platform::RectTransform* live = target.Get();
                if (!live) return;
                const float a = p * 2.0f * std::numbers::pi_v<float>;
                // With heights 10 to 30 and Shift 5, p = 0 gives 25 at full Rotation and p = 0.25
                // gives 35 with no tilt; p = 1 matches p = 0, so cycles join without a jump.
                const float height = params.AltitudeMin + (std::sin(a) + 1.0f) * 0.5f * (params.AltitudeMax - params.AltitudeMin) + params.Shift;
                live->SetAnchoredPosition({live->AnchoredPosition().x, height});
                live->SetLocalEulerAngles({0.0f, 0.0f, params.Rotation * std::sin(a + std::numbers::pi_v<float> * 0.5f)});
            },
            0.0f, 1.0f, duration, token);
        co_await tween;
    }
}

}  // namespace VMR::Core::Scenes::Transition::Versus
