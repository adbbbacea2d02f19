/*
 * Turns a stored number into a handle position on a track, and pointer input back into that
 * number. Presses and drags go through SetValue into Set, which clamps the number, stops if the
 * visible value is unchanged, and otherwise redraws and notifies. UpdateVisuals writes the
 * handle's anchors from value, size and direction; UpdateDrag is its inverse, so the two must use
 * the same mapping. OnBeginDrag has to run before OnDrag, because it records the grab offset that
 * UpdateDrag subtracts.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiAxis.h"

namespace VMR::Platform {

namespace {
using UiAxis::At;
using UiAxis::Put;
using UiAxis::ParentRect;
}  // namespace

// Listeners and the grab offset are not copied, so the new scrollbar starts with its own empty
// event. The copied handle reference stays as it was until RemapReferences runs.
Scrollbar::Scrollbar(const Scrollbar& other)
    : Selectable(other),
      _value(other._value),
      _size(other._size),
      _numberOfSteps(other._numberOfSteps),
      _direction(other._direction),
      _handleRect(other._handleRect) {}

void Scrollbar::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(_handleRect);
}

float Scrollbar::Value() const {
    float value = _value;
    // Zero or one step means a continuous value, which also keeps the division away from zero.
    // With 5 steps, a stored 0.3 becomes round(1.2) / 4 = 0.25.
    if (_numberOfSteps > 1) {
        const float steps = static_cast<float>(_numberOfSteps - 1);
        value = std::round(value * steps) / steps;
    }
    return value;
}

void Scrollbar::Set(float value, bool sendCallback) {
    const float previous = Value();
    _value = Mathf::Clamp01(value);
    const float current = Value();
    // Compares stepped values, not raw ones: with 5 steps, going from 0.30 to 0.35 stays at 0.25,
    // so nothing is redrawn or sent, though the raw number is kept.
    if (previous == current) return;
    UpdateVisuals();
    if (sendCallback) _onValueChanged.Invoke(current);
}

void Scrollbar::SetSize(float size) {
    _size = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    _numberOfSteps = std::max(0, steps);
    Set(_value, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* rect) {
    _handleRect = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = _handleRect.Get();
    if (!handle || !ParentRect(handle)) return;
    const int axis = AxisIndex();
    Vector2 min = Vector2::Zero();
    Vector2 max = Vector2::One();
    // The handle covers _size of the track, so only the rest is travel. Value 0.5 with size 0.2
    // gives anchors 0.4 to 0.6, and value 1 gives 0.8 to 1.0. The other axis stays stretched from
    // 0 to 1.
    const float movement = Mathf::Clamp01(Value()) * (1.0f - _size);
    if (ReverseValue()) {
        Put(min, axis, 1.0f - movement - _size);
        Put(max, axis, 1.0f - movement);
    } else {
        Put(min, axis, movement);
        Put(max, axis, movement + _size);
    }
    handle->SetAnchors(min, max);
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* handle = _handleRect.Get();
    RectTransform* container = ParentRect(handle);
    const int axis = AxisIndex();
    if (!container || At(container->Size(), axis) == 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*container, eventData.Position,
                                                                  eventData.PressEventCamera(), local)) {
        return;
    }
    // Removing the grab offset and the container's rect position gives the wanted handle centre,
    // measured from the container's corner.
    const Vector2 centre = local - _offset - container->GetRect().Position();
    // Size minus SizeDelta is the part of the handle spanned by its anchors, so half of it leads
    // from the centre to the anchored corner.
    const Vector2 corner = centre - (handle->Size() - handle->SizeDelta()) * 0.5f;
    const float remaining = At(container->Size(), axis) * (1.0f - _size);
    // A handle of size 1 fills the track and has no travel to divide by.
    if (remaining <= 0.0f) return;
    // On a 200 unit track with size 0.2 the travel is 160, so a corner at 40 gives 0.25, or 0.75
    // when reversed. Results outside 0..1 are clamped in Set.
    const float fraction = At(corner, axis) / remaining;
    SetValue(ReverseValue() ? 1.0f - fraction : fraction);
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (!TakesLeftPress(eventData)) return;
    RectTransform* handle = _handleRect.Get();
    // A press on the handle itself must not page; it may be the start of a drag.
    if (!handle || RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.Position,
                                                                      eventData.EnterEventCamera())) {
        return;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.Position,
                                                                  eventData.EnterEventCamera(), local)) {
        return;
    }
    const int axis = AxisIndex();
    // The sign of the local point tells the side of the press. From 0.5 with size 0.2, a press on
    // the positive side gives 0.7, or 0.3 when reversed.
    const float toward = At(local, axis) < 0.0f ? -_size : _size;
    SetValue(Value() + (ReverseValue() ? -toward : toward));
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!TakesLeftPress(eventData)) return;
    // Clears the last drag's offset; if the press was off the handle, the zero makes its centre
    // follow the pointer.
    _offset = Vector2::Zero();
    RectTransform* handle = _handleRect.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.PressPosition,
                                                                     eventData.PressEventCamera())) {
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.PressPosition,
                                                                     eventData.PressEventCamera(), local)) {
            // Measured at the press position, not the current one, so the grabbed point stays
            // under the pointer.
            _offset = local - handle->GetRect().Center();
        }
    }
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!TakesLeftPress(eventData)) return;
    UpdateDrag(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

}  // namespace VMR::Platform
