/*
 * Turns pointer events into short scale animations. Each handler asks IsInteractable and then
 * calls Bounce, which renews the token source and starts a task nobody awaits. The last source is
 * kept so that destruction can cancel the animation.
 */
#include "ui/feedback/ButtonFeedback.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

ButtonFeedback::~ButtonFeedback() { CancellationTokenSourceExtensions::CancelAndDispose(_animToken); }

void ButtonFeedback::OnPointerDown(Platform::PointerEventData&) {
    if (IsInteractable()) Bounce(PRESSED_SCALE);
}
void ButtonFeedback::OnPointerUp(Platform::PointerEventData&) {
    // A release goes to the normal scale even with the pointer still over the object; the hovered
    // scale returns on the next enter.
    if (IsInteractable()) Bounce(NORMAL_SCALE);
}
void ButtonFeedback::OnPointerEnter(Platform::PointerEventData&) {
    if (IsInteractable()) Bounce(HOVERED_SCALE);
}
void ButtonFeedback::OnPointerExit(Platform::PointerEventData&) {
    if (IsInteractable()) Bounce(NORMAL_SCALE);
}

bool ButtonFeedback::IsInteractable() {
    // Searched for on first use and only once, so objects without a button don't repeat the lookup
    // on each event.
    if (!_btn && !_buttonSearched) {
        _btn = GetComponent<Platform::Button>();
        _buttonSearched = true;
    }
    Platform::Button* button = _btn.Get();
    return !button || button->IsInteractable();
}

void ButtonFeedback::Bounce(float final) {
    _animToken = CancellationTokenSourceExtensions::Renew(_animToken);
    BounceAsync(final, _animToken->Token()).Forget();
}

Platform::Task<> ButtonFeedback::BounceAsync(float final, Platform::CancellationToken token) {
    // The animation holds a handle, not a reference, so a step that comes after the object is gone
    // does nothing.
    Platform::Handle<Platform::Transform> transform(&GetTransform());
    // Only x is read, so a non-uniform scale turns uniform.
    return Utils::Interpolation::Async(
        [transform](float scale) {
            // Starts from the scale at the time of the call, so a bounce that begins halfway
            // through another, say at 1.07, goes on from 1.07 without a jump.
            if (Platform::Transform* target = transform.Get()) target->SetLocalScale({scale, scale, scale});
        },
        GetTransform().LocalScale().x, final, BOUNCE_DURATION, Utils::Easing::EasingFunction::EaseInOutBounce,
        std::move(token));
}

void ButtonFeedback::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_animToken);
    _animToken.reset();
}

}  // namespace VMR::Core::UI
