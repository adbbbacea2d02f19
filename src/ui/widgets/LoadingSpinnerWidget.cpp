/*
 * Drives the spinner with two coroutines. OnEnable starts AnimateAsync, which loops one turn at a
 * time; late in each turn it launches CrossFadeAsync, which fades the main icon out and the sub
 * icon in, then hands the new picture to the main icon. Both share the token from _token, so
 * OnDisable, OnDestroy or the destructor stops them together.
 */
#include "ui/widgets/LoadingSpinnerWidget.h"

#include "platform/engine/GameObject.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Common::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

void SetAlpha(Platform::Image* image, float alpha) {
    if (!image) return;
    Platform::Color color = image->GetColor();
    color.a = alpha;
    image->SetColor(color);
}

}  // namespace

LoadingSpinnerWidget::~LoadingSpinnerWidget() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void LoadingSpinnerWidget::Show(Platform::Image* image, int index, float alpha) {
    if (!image) return;
    // An index outside the list keeps the current picture, but the alpha is still applied.
    if (index >= 0 && index < static_cast<int>(_sprites.size())) image->SetSprite(_sprites[static_cast<size_t>(index)]);
    SetAlpha(image, alpha);
}

void LoadingSpinnerWidget::OnEnable() {
    // Takes a new source for this run, so the loop started below has a token that is not yet
    // cancelled.
    _token = CancellationTokenSourceExtensions::Renew(_token);
    AnimateAsync(_token->Token()).Forget();
    if (Platform::Image* main = _mainIcon.Get()) main->GetGameObject().SetActive(true);
    if (Platform::Image* sub = _subIcon.Get()) sub->GetGameObject().SetActive(true);
}

void LoadingSpinnerWidget::OnDisable() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    // Only a cross-fade leaves the icons part-way; without pictures none ran, and a sub icon made
    // transparent stays so rather than coming back as a bare square on the next load.
    if (_sprites.empty()) return;
    // A cancelled fade may have left either icon half transparent.
    SetAlpha(_mainIcon.Get(), 1.0f);
    SetAlpha(_subIcon.Get(), 1.0f);
}

void LoadingSpinnerWidget::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Platform::Task<> LoadingSpinnerWidget::AnimateAsync(Platform::CancellationToken token) {
    // A zero or negative duration falls back to 1, so a turn never has an empty length.
    const float duration = _animationDuration > 0.0f ? _animationDuration : 1.0f;
    // A duration of 2 gives a cross-fade of 0.5.
    const float crossFade = duration * CROSS_FADE_SHARE;
    const int count = static_cast<int>(_sprites.size());
    // Without pictures it still turns; the icons keep what they show.
    _index = count > 0 ? Platform::Random::Range(0, count) : 0;
    if (count > 0) {
        // Both icons start on the same picture and keep their current alpha.
        Show(_mainIcon.Get(), _index, _mainIcon ? _mainIcon->GetColor().a : 1.0f);
        Show(_subIcon.Get(), _index, _subIcon ? _subIcon->GetColor().a : 1.0f);
    }
    while (!token.IsCancellationRequested()) {
        if (count > 0) {
            // Steps to the next picture and wraps round: with three pictures, index 2 goes to 0.
            // The sub icon takes it while fully transparent, ready to fade in.
            _index = (_index + 1) % count;
            Show(_subIcon.Get(), _index, 0.0f);
        }
        // Limits the fade to one start per turn. The callback holds it by reference, which works
        // because the turn is awaited before this scope ends.
        bool fadeStarted = false;
        Platform::Handle<Platform::RectTransform> anchor = _anchor;
        std::shared_ptr<Platform::Sprite> next = count > 0 ? _sprites[static_cast<size_t>(_index)] : nullptr;
        Utils::Interpolation::Progress turn = [anchor, main = _mainIcon, sub = _subIcon, &fadeStarted, next, crossFade, token](float progress) {
            if (Platform::RectTransform* target = anchor.Get())
                target->SetLocalRotation(Platform::Quaternion::Euler(0.0f, 0.0f, -360.0f * progress));
            if (!fadeStarted && progress >= CROSS_FADE_START) {
                fadeStarted = true;
                // Not awaited, so the fade runs alongside the rest of the turn.
                if (next) CrossFadeAsync(main, sub, next, crossFade, token).Forget();
            }
        };
        auto spin = Utils::Interpolation::Async(std::move(turn), 0.0f, 1.0f, duration, Utils::Easing::EasingFunction::EaseInOutCubic, token);
        co_await spin;
    }
}

// Touches only handles: the spinner may be destroyed while it runs, which cancels the token first.
Platform::Task<> LoadingSpinnerWidget::CrossFadeAsync(Platform::Handle<Platform::Image> main, Platform::Handle<Platform::Image> sub,
                                                      std::shared_ptr<Platform::Sprite> next, float duration,
                                                      Platform::CancellationToken token) {
    Utils::Interpolation::Progress fade = [main, sub](float progress) {
        SetAlpha(main.Get(), 1.0f - progress);
        SetAlpha(sub.Get(), progress);
    };
    auto run = Utils::Interpolation::Async(std::move(fade), 0.0f, 1.0f, duration, Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await run;
    // A cancelled fade must not change the picture.
    if (token.IsCancellationRequested()) co_return;
    if (Platform::Image* image = main.Get()) {
        // The main icon takes over the new picture at full alpha, which frees the sub icon to be
        // made transparent for the next one.
        image->SetSprite(std::move(next));
        SetAlpha(image, 1.0f);
    }
}

}  // namespace VMR::Core::Scenes::Common::UI
