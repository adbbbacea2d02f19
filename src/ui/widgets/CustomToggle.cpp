/*
 * Animates a toggle between its two states by sliding a knob and cross-fading two images.
 * OnCheckedChanged renews the token, which stops the running animation, and starts SetToggledAsync
 * for the new state. Destruction cancels the token, too.
 */
#include "ui/widgets/CustomToggle.h"

#include "platform/engine/GameObject.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

CustomToggle::~CustomToggle() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void CustomToggle::OnCheckedChanged(bool isChecked) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    SetToggledAsync(isChecked, _token->Token()).Forget();
}

void CustomToggle::OnDestroy() {
    // The token is cancelled and cleared before the base class tears down its own part, so no
    // animation runs on past this point.
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    CheckableWidget::OnDestroy();
}

// Runs from wherever the knob and the images stand, so a newer change continues from there.
Platform::Task<> CustomToggle::SetToggledAsync(bool isChecked, Platform::CancellationToken token) {
    // The step below captures these handles by value and not the toggle, and it looks each one up
    // again on every call in case the object is gone.
    Platform::Handle<Platform::RectTransform> circle = _circle;
    Platform::Handle<Platform::Graphic> checkedImage = _checked;
    Platform::Handle<Platform::Graphic> uncheckedImage = _unchecked;
    const float knobFrom = circle ? circle->AnchorMin().x : 0.0f;
    // The knob covers half the width, from x to x + 0.5: checked it spans 0 to 0.5, unchecked 0.5
    // to 1.
    const float knobTo = isChecked ? 0.0f : 0.5f;
    const float checkedFrom = checkedImage ? checkedImage->GetColor().a : 0.0f;
    const float uncheckedFrom = uncheckedImage ? uncheckedImage->GetColor().a : 0.0f;
    const float checkedTo = isChecked ? 1.0f : 0.0f;
    auto step = [=](float progress) {
        if (Platform::RectTransform* knob = circle.Get()) {
            // Halfway from unchecked to checked this gives 0.5 + (0 - 0.5) * 0.5 = 0.25, so the
            // knob spans 0.25 to 0.75.
            const float x = knobFrom + (knobTo - knobFrom) * progress;
            knob->SetAnchorMin({x, knob->AnchorMin().y});
            knob->SetAnchorMax({x + 0.5f, knob->AnchorMax().y});
        }
        auto fade = [progress](Platform::Graphic* graphic, float from, float to) {
            if (!graphic) return;
            Platform::Color color = graphic->GetColor();
            // Changes the alpha alone, so the image keeps its colour.
            color.a = from + (to - from) * progress;
            graphic->SetColor(color);
        };
        fade(checkedImage.Get(), checkedFrom, checkedTo);
        // The unchecked image heads for the opposite alpha, 0 when checked and 1 when not.
        fade(uncheckedImage.Get(), uncheckedFrom, 1.0f - checkedTo);
    };
    return Utils::Interpolation::Async(step, 0.0f, 1.0f, ANIMATION_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic,
                                       std::move(token));
}

}  // namespace VMR::Core::UI
