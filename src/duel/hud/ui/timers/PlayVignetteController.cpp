/*
 * Fades a full-screen image in, pulses its alpha, and fades it out again. SetPulsing acts on
 * changes alone: it replaces the cancellation source and starts AnimateAsync, which first tweens
 * from the current alpha and then either pulses until cancelled or hides the object.
 */
#include "duel/hud/ui/timers/PlayVignetteController.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/loop/Time.h"
#include "platform/task/Awaiters.h"
#include "platform/task/CancellationToken.h"
#include "platform/ui/Image.h"
#include "utils/Easing.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::Timers {

namespace {
using Core::Utils::Extensions::CancellationTokenSourceExtensions;
}

PlayVignetteController::PlayVignetteController() = default;
PlayVignetteController::~PlayVignetteController() = default;

void PlayVignetteController::SetPulsing(bool isPulsing) {
    // A repeated request is dropped; otherwise it would restart the fade and break the rhythm of
    // the pulse.
    if (isPulsing == _isPulsing) return;
    _isPulsing = isPulsing;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    AnimateAsync(isPulsing, _token->Token()).Forget();
}

void PlayVignetteController::SetAlpha(float alpha) {
    auto* image = _vignette.Get();
    if (!image) return;
    auto color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

Platform::Task<> PlayVignetteController::AnimateAsync(bool isPulsing, Platform::CancellationToken token) {
    auto* image = _vignette.Get();
    if (!image) co_return;
    // Starting from the present alpha avoids a jump: a pulse stopped at 0.3 fades from 0.3 to 0.
    const float start = image->GetColor().a;
    // The object is inactive after a fade-out, so it must be switched on before the fade-in can be
    // seen.
    if (isPulsing) image->GetGameObject().SetActive(true);
    Core::Utils::Interpolation::Progress fade = [this](float alpha) { SetAlpha(alpha); };
    auto tween = Core::Utils::Interpolation::Async(fade, start, isPulsing ? 1.0f : 0.0f, FADE_SECONDS,
                                                   Core::Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await tween;
    // A cancelled fade-out must not go on to hide an image that a newer call may be fading in.
    if (token.IsCancellationRequested()) co_return;
    if (!isPulsing) {
        // Looked up again, since the image may have been destroyed during the fade.
        if (auto* live = _vignette.Get()) live->GetGameObject().SetActive(false);
        co_return;
    }
    // From full alpha, where the fade ended, round and round until the pulse is stopped.
    float phase = 0.0f;
    while (!token.IsCancellationRequested()) {
        // Maps the cosine to 0..1: phase 0 gives 1, pi gives 0 and 2 pi gives 1 again, so the
        // pulse joins the end of the fade without a step.
        SetAlpha((std::cos(phase) + 1.0f) / 2.0f);
        phase += _speed * static_cast<float>(Platform::Time::DeltaTime());
        co_await Platform::NextFrame(token);
    }
}

// Cancels the animation, whose coroutine uses this object's members.
void PlayVignetteController::OnDestroy() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::Timers
