/*
 * Plays the overlay's closing animation as three tasks side by side: growth, streaks and fade,
 * each with its own delay and duration. ZoomAwaitable renews the token; AnimationAsync then resets
 * the look through Hide and waits for all three. The parts are held as handles and looked up again
 * at each step, so one that is destroyed midway is passed over. OnDestroy and the destructor
 * cancel the token, which each task tests between its delay and its tween.
 */
#include "matchmaking/versus/VersusZoomController.h"

#include "matchmaking/versus/VersusParameters.h"
#include "matchmaking/versus/VersusTweens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "utils/ScreenMotion.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Transition::Versus {

using Utils::Extensions::CancellationTokenSourceExtensions;

VersusZoomController::~VersusZoomController() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void VersusZoomController::SetParts(const Parts& parts) {
    _group = Platform::Handle<Platform::CanvasGroup>(parts.Group);
    _radialZoom = Platform::Handle<Platform::Image>(parts.RadialZoom);
    // A second call replaces the effects instead of adding to them.
    _fxs.clear();
    for (Platform::GameObject* fx : parts.Fxs) _fxs.emplace_back(fx);
}

void VersusZoomController::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

void VersusZoomController::SetFxsActive(bool active) {
    for (auto& fx : _fxs)
        if (Platform::GameObject* live = fx.Get()) live->SetActive(active);
}

void VersusZoomController::Hide() {
    if (Platform::CanvasGroup* group = _group.Get()) {
        group->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        group->SetAlpha(1.0f);
    }
    if (Platform::Image* radial = _radialZoom.Get()) {
        auto color = radial->GetColor();
        color.a = 0.0f;
        radial->SetColor(color);
    }
    // Undoes the switch-off at the end of RadialZoomAsync, so the zoom can be played again.
    SetFxsActive(true);
}

Platform::Task<> VersusZoomController::ZoomAwaitable() {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    return AnimationAsync(_token->Token());
}

Platform::Task<> VersusZoomController::AnimationAsync(Platform::CancellationToken token) {
    // Comes before the parameter test, so a zoom without tuning still leaves the reset look and
    // then finishes.
    Hide();
    if (!_params) co_return;
    // Everything grows through the screen's edges.
    const Utils::ScreenMotion::Scope moving;
    std::vector<Platform::Task<>> parts;
    parts.push_back(ZoomAsync(token));
    parts.push_back(RadialZoomAsync(token));
    parts.push_back(AlphaAsync(token));
    auto all = Platform::WhenAll(std::move(parts));
    co_await all;
}

Platform::Task<> VersusZoomController::ZoomAsync(Platform::CancellationToken token) {
    const VersusZoomParameters& params = *_params;
    auto delay = VersusTweens::WaitAsync(params.ZoomDelay, token);
    co_await delay;
    if (token.IsCancellationRequested()) co_return;
    // Copies for the tween's callback, taken after the delay, so that it does not reach back into
    // the record while it runs.
    const Platform::AnimationCurve easing = params.ZoomEasing;
    const float extra = params.ZoomScale;
    auto group = _group;
    auto tween = VersusTweens::LinearAsync(
        [group, easing, extra](float p) {
            if (Platform::CanvasGroup* live = group.Get()) {
                // ZoomScale is added to the full size: with 0.5, an easing value of 1 gives 1.5
                // and an overshoot of 1.2 gives 1.6.
                const float s = 1.0f + easing.Evaluate(p) * extra;
                live->GetTransform().SetLocalScale({s, s, s});
            }
        },
        0.0f, 1.0f, params.ZoomDuration, token);
    co_await tween;
}

Platform::Task<> VersusZoomController::RadialZoomAsync(Platform::CancellationToken token) {
    const VersusZoomParameters& params = *_params;
    auto delay = VersusTweens::WaitAsync(params.RadialZoomDelay, token);
    co_await delay;
    if (token.IsCancellationRequested()) co_return;
    auto radial = _radialZoom;
    auto curve = VersusTweens::CurveAsync(
        [radial](float alpha) {
            if (Platform::Image* live = radial.Get()) {
                auto color = live->GetColor();
                color.a = alpha;
                live->SetColor(color);
            }
        },
        0.0f, 1.0f, params.RadialZoomDuration, params.RadialZoomEasing, token);
    co_await curve;
    // A run cancelled before this point leaves the effects on, since the streaks may not have
    // covered them yet.
    if (token.IsCancellationRequested()) co_return;
    SetFxsActive(false);
}

Platform::Task<> VersusZoomController::AlphaAsync(Platform::CancellationToken token) {
    const VersusZoomParameters& params = *_params;
    auto delay = VersusTweens::WaitAsync(params.AlphaDelay, token);
    co_await delay;
    if (token.IsCancellationRequested()) co_return;
    auto group = _group;
    auto curve = VersusTweens::CurveAsync(
        [group](float value) {
            // The curve's value is the amount faded: 0.25 leaves an alpha of 0.75.
            if (Platform::CanvasGroup* live = group.Get()) live->SetAlpha(1.0f - value);
        },
        0.0f, 1.0f, params.AlphaDuration, params.AlphaEasing, token);
    co_await curve;
}

}  // namespace VMR::Core::Scenes::Transition::Versus
