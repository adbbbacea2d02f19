/*
 * Turns a left click or a submit into one click event, raised only while the button is active,
 * enabled and interactable.
 */
#include "platform/ui/Button.h"

#include "platform/ui/EventData.h"

namespace VMR::Platform {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    Press();
}

void Button::OnSubmit(BaseEventData& eventData) {
    (void)eventData;
    Press();
}

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    _onClick.Invoke();
}

}  // namespace VMR::Platform
