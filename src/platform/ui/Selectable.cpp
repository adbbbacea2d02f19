/*
 * Keeps a widget's interaction state and shows it as a tint. Pointer and selection events only set
 * flags, then call EvaluateAndTransition, which derives one state from the flags and hands it to
 * DoStateTransition. Since the state is computed afresh each time and never stored, any code that
 * changes a flag or the interactable switch must evaluate again. Enabling and disabling
 * resynchronise the flags, which otherwise could outlast the events that set them.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace VMR::Platform {

// Hover, press and selection flags are left at false, so a copy does not inherit the interaction
// in progress.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      _interactable(other._interactable),
      _transition(other._transition),
      _colors(other._colors),
      _targetGraphic(other._targetGraphic) {}

void Selectable::RemapReferences(const ReferenceMap& map) { map.Remap(_targetGraphic); }

void Selectable::Awake() {
    // An assigned graphic wins; the one on the same object is only a fallback.
    if (!_targetGraphic) _targetGraphic = Handle<Graphic>(GetComponent<Graphic>());
}

void Selectable::SetInteractable(bool interactable) {
    if (_interactable == interactable) return;
    _interactable = interactable;
    // A widget switched off gives up the selection, but only if it holds it, so another object's
    // selection is untouched.
    if (!interactable) {
        if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == &GetGameObject()) {
            system->SetSelectedGameObject(nullptr);
        }
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const { return _interactable && CanvasGroup::AllowsInteraction(GetGameObject()); }

bool Selectable::TakesLeftPress(const PointerEventData& eventData) const {
    return eventData.Button == InputButton::Left && IsActiveAndEnabled() && IsInteractable();
}

void Selectable::SetTransition(Transition transition) {
    _transition = transition;
    // Applied without a fade, whereas SetColors fades to the new tint.
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    _colors = colors;
    EvaluateAndTransition();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    _targetGraphic = Handle<Graphic>(graphic);
    EvaluateAndTransition(true);
}

Selectable::SelectionState Selectable::CurrentSelectionState() const {
    // The order is the priority: a pressed widget that is also selected and hovered reports
    // Pressed, and a disabled one reports Disabled whatever its flags say.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (_pointerDown) return SelectionState::Pressed;
    if (_hasSelection) return SelectionState::Selected;
    if (_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* system = EventSystem::Current();
    if (!system || system->AlreadySelecting()) return;
    system->SetSelectedGameObject(&GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable; Disabled masks it, and Pressed appears if interaction
    // returns before the release.
    _pointerDown = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.Button != InputButton::Left) return;
    _pointerDown = false;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData& eventData) {
    (void)eventData;
    _pointerInside = true;
    EvaluateAndTransition();
}

void Selectable::OnPointerExit(PointerEventData& eventData) {
    (void)eventData;
    _pointerInside = false;
    EvaluateAndTransition();
}

void Selectable::OnSelect(BaseEventData& eventData) {
    (void)eventData;
    _hasSelection = true;
    EvaluateAndTransition();
}

void Selectable::OnDeselect(BaseEventData& eventData) {
    (void)eventData;
    _hasSelection = false;
    EvaluateAndTransition();
}

void Selectable::OnEnable() {
    // OnDisable cleared the flag, yet the event system may have this object selected already, so
    // the flag is read back from there.
    if (EventSystem* system = EventSystem::Current(); system && system->CurrentSelectedGameObject() == &GetGameObject()) {
        _hasSelection = true;
    }
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    _pointerInside = false;
    _pointerDown = false;
    _hasSelection = false;
    // Called directly because EvaluateAndTransition does nothing on a widget that is not active
    // and enabled. The flags are cleared first, so no old hover or press shows on the next enable.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::EvaluateAndTransition(bool instant) {
    if (!IsActiveAndEnabled()) return;
    DoStateTransition(CurrentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    // With any other transition the graphic keeps the colour it has.
    if (_transition != Transition::ColorTint) return;
    Graphic* graphic = _targetGraphic.Get();
    if (!graphic) return;
    Color tint = _colors.NormalColor;
    switch (state) {
        case SelectionState::Normal: tint = _colors.NormalColor; break;
        case SelectionState::Highlighted: tint = _colors.HighlightedColor; break;
        case SelectionState::Pressed: tint = _colors.PressedColor; break;
        case SelectionState::Selected: tint = _colors.SelectedColor; break;
        case SelectionState::Disabled: tint = _colors.DisabledColor; break;
    }
    // The multiplier scales the chosen colour; an instant change is a fade of zero length,
    // otherwise the default is 0.1.
    graphic->CrossFadeColor(tint * _colors.ColorMultiplier, instant ? 0.0f : _colors.FadeDuration, true, true);
}

}  // namespace VMR::Platform
