/*
 * Animates the versus backdrop in and out by moving anchors and fading alpha. ShowAwaitable
 * records the new target, renews the cancellation token and starts ShowAsync, which runs three
 * coroutines side by side, each with its own delay and duration. Show and hide share the same
 * code: progress runs from 0 to 1 for a show and from 1 to 0 for a hide. SetParts has to come
 * before Awake for the parts to start out hidden, and Construct before the first show for anything
 * to move.
 */
#include "matchmaking/versus/VersusBackgroundController.h"

#include <vector>

#include "matchmaking/versus/VersusParameters.h"
#include "matchmaking/versus/VersusTweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "utils/ScreenMotion.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Versus {

using Utils::Extensions::CancellationTokenSourceExtensions;

// Covers an object that is destroyed without OnDestroy having run; after OnDestroy the pointer is
// already null.
VersusBackgroundController::~VersusBackgroundController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void VersusBackgroundController::SetParts(const Parts& parts) {
    _foreground = Platform::Handle<Platform::Image>(parts.Foreground);
    _background = Platform::Handle<Platform::Image>(parts.Background);
    _center = Platform::Handle<Platform::RectTransform>(parts.Center);
}

void VersusBackgroundController::Awake() { Hide(); }

void VersusBackgroundController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

// Sets the pose that the animations give at an eased value of 0: foreground anchors from -1 to 0,
// centre at -0.5, alpha 0. A change to the formulas in the coroutines has to be matched here, or a
// show would begin with a jump.
void VersusBackgroundController::Hide() {
    if (Platform::Image* foreground = _foreground.Get()) {
        auto& rect = foreground->RectRef();
        rect.SetAnchors({rect.AnchorMin().x, -1.0f}, {rect.AnchorMax().x, 0.0f});
    }
    if (Platform::RectTransform* center = _center.Get())
        center->SetAnchors({center->AnchorMin().x, -0.5f}, {center->AnchorMax().x, -0.5f});
    if (Platform::Image* background = _background.Get()) {
        auto color = background->GetColor();
        color.a = 0.0f;
        background->SetColor(color);
    }
}

Platform::Task<> VersusBackgroundController::ShowAwaitable(bool isVisible) {
    if (isVisible == _isVisible) return {};
    // Set before anything moves, so IsVisible tells the target and not whether the animation has
    // finished.
    _isVisible = isVisible;
    _token = CancellationTokenSourceExtensions::Renew(_token);
    return ShowAsync(isVisible, _token->Token());
}

Platform::Task<> VersusBackgroundController::ShowAsync(bool isVisible, Platform::CancellationToken token) {
    // The three coroutines below dereference the parameters without a check and rely on this one.
    if (!_params) co_return;
    // The centre piece rises from below the screen and sinks back there.
    const Utils::ScreenMotion::Scope moving;
    std::vector<Platform::Task<>> parts;
    parts.push_back(ShowForegroundAsync(isVisible, token));
    parts.push_back(ShowCenterAsync(isVisible, token));
    parts.push_back(ShowBackgroundAsync(isVisible, token));
    auto all = Platform::WhenAll(std::move(parts));
    // The motion scope is a local of this coroutine, so it lasts until the slowest of the three
    // parts is done.
    co_await all;
}

Platform::Task<> VersusBackgroundController::ShowForegroundAsync(bool isVisible, Platform::CancellationToken token) {
    // The reference is used again after the delay, so the parameters must outlive the animation.
    const VersusBackgroundParameters& params = *_params;
    auto delay = VersusTweens::WaitAsync(isVisible ? params.ForegroundShowDelay : params.ForegroundHideDelay, token);
    co_await delay;
    // The token may be cancelled during the delay. Without this check the old run could go on to
    // its tween and write the same anchors as the newer one.
    if (token.IsCancellationRequested()) co_return;
    const Platform::AnimationCurve easing = params.ForegroundEasing;
    // The lambda holds copies of the handle and the curve instead of this object, and looks the
    // image up at each step in case it has gone.
    auto image = _foreground;
    auto tween = VersusTweens::LinearAsync(
        [image, easing](float p) {
            if (Platform::Image* live = image.Get()) {
                const float e = easing.Evaluate(p);
                // Only the vertical anchors move, always one parent height apart. An eased value
                // of 0.25 gives -0.75 to 0.25, so a quarter of the parent is covered from below.
                auto& rect = live->RectRef();
                rect.SetAnchors({rect.AnchorMin().x, e - 1.0f}, {rect.AnchorMax().x, e});
            }
        },
        isVisible ? 0.0f : 1.0f, isVisible ? 1.0f : 0.0f, params.ForegroundDuration, token);
    co_await tween;
}

Platform::Task<> VersusBackgroundController::ShowCenterAsync(bool isVisible, Platform::CancellationToken token) {
    const VersusBackgroundParameters& params = *_params;
    auto delay = VersusTweens::WaitAsync(isVisible ? params.CenterShowDelay : params.CenterHideDelay, token);
    co_await delay;
    if (token.IsCancellationRequested()) co_return;
    const Platform::AnimationCurve easing = params.CenterEasing;
    auto center = _center;
    auto tween = VersusTweens::LinearAsync(
        [center, easing](float p) {
            if (Platform::RectTransform* live = center.Get()) {
                // Both anchors get the same height, so the piece moves without stretching: 0 gives
                // -0.5, below the parent, and 1 gives 0.5, its middle.
                const float y = easing.Evaluate(p) - 0.5f;
                live->SetAnchors({live->AnchorMin().x, y}, {live->AnchorMax().x, y});
            }
        },
        isVisible ? 0.0f : 1.0f, isVisible ? 1.0f : 0.0f, params.CenterDuration, token);
    co_await tween;
}

Platform::Task<> VersusBackgroundController::ShowBackgroundAsync(bool isVisible, Platform::CancellationToken token) {
    const VersusBackgroundParameters& params = *_params;
    auto delay = VersusTweens::WaitAsync(isVisible ? params.BackgroundShowDelay : params.BackgroundHideDelay, token);
    co_await delay;
    if (token.IsCancellationRequested()) co_return;
    // Unlike the two slides, the fade hands its curve to the tween helper, so the lambda receives
    // a finished alpha value.
    auto image = _background;
    // The fade-out reads its curve forwards from the start of the fade, as the fade-in does.
    auto curve = VersusTweens::CurveAsync(
        [image](float alpha) {
            if (Platform::Image* live = image.Get()) {
                auto color = live->GetColor();
                color.a = alpha;
                live->SetColor(color);
            }
        },
        isVisible ? 0.0f : 1.0f, isVisible ? 1.0f : 0.0f,
        isVisible ? params.BackgroundShowDuration : params.BackgroundHideDuration, params.BackgroundEasing, token);
    co_await curve;
}

}  // namespace VMR::Core::Scenes::Transition::Versus
