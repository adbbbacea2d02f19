/*
 * Keeps a number inside a range, turns it into anchors for a fill and a handle, and turns pointer
 * positions back into that number. Value changes, from code or from the pointer, end in Set, which
 * clamps, stores, redraws and then notifies. A press decides _offset and the drags after it
 * subtract that offset, so OnPointerDown has to run before OnDrag.
 */
#include "platform/ui/Slider.h"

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

// _offset and _onValueChanged are left out, so the copy has its own event, without the original's
// listeners. A new setting has to be added to this list by hand.
Slider::Slider(const Slider& other)
    : Selectable(other),
      _minValue(other._minValue),
      _maxValue(other._maxValue),
      _wholeNumbers(other._wholeNumbers),
      _value(other._value),
      _direction(other._direction),
      _fillRect(other._fillRect),
      _handleRect(other._handleRect) {}

void Slider::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(_fillRect);
    map.Remap(_handleRect);
}

void Slider::SetMinValue(float value) {
    _minValue = value;
    // Set returns early when the value still fits the new range, yet its place on the track has
    // moved: 5 sits at 0.5 in 0..10 but at 0.375 in 2..10. Hence the redraw that follows.
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    _maxValue = value;
    Set(_value, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The bounds are put in order first because std::clamp is undefined when the low one exceeds
    // the high one.
    float clamped = std::clamp(value, std::min(_minValue, _maxValue), std::max(_minValue, _maxValue));
    if (_wholeNumbers) clamped = std::round(clamped);
    return clamped;
}

float Slider::Value() const { return _wholeNumbers ? std::round(_value) : _value; }

float Slider::NormalizedValue() const {
    // An empty range has no proportion to compute, so it reads as the start of the track.
    if (Mathf::Approximately(_minValue, _maxValue)) return 0.0f;
    return Mathf::InverseLerp(_minValue, _maxValue, Value());
}

// The result is clamped, rounded and announced like any other value: 0.34 over 0..10 with whole
// numbers gives 3.4, stored as 3.
void Slider::SetNormalizedValue(float value) { SetValue(Mathf::Lerp(_minValue, _maxValue, value)); }

void Slider::SetDirection(Direction direction) {
    _direction = direction;
    UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = Handle<RectTransform>(rect);
    UpdateVisuals();
}

void Slider::Set(float value, bool sendCallback) {
    const float clamped = ClampValue(value);
    if (_value == clamped) return;
    // Stored and drawn before the callback, so a listener that reads the slider finds the new
    // value.
    _value = clamped;
    UpdateVisuals();
    if (sendCallback) _onValueChanged.Invoke(clamped);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Brings the stored value into range without telling listeners.
    Set(_value, false);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const int axis = AxisIndex();
    const float normalized = NormalizedValue();
    if (RectTransform* fill = _fillRect.Get(); fill && ParentRect(fill)) {
        Vector2 min = Vector2::Zero();
        Vector2 max = Vector2::One();
        // At 0.25 the fill spans 0 to 0.25 of its parent along the axis, or 0.75 to 1 when
        // reversed; the other axis stays stretched.
        if (ReverseValue()) {
            Put(min, axis, 1.0f - normalized);
        } else {
            Put(max, axis, normalized);
        }
        fill->SetAnchors(min, max);
    }
    if (RectTransform* handle = _handleRect.Get(); handle && ParentRect(handle)) {
        Vector2 min = Vector2::Zero();
        Vector2 max = Vector2::One();
        const float at = ReverseValue() ? 1.0f - normalized : normalized;
        Put(min, axis, at);
        Put(max, axis, at);
        handle->SetAnchors(min, max);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* clickRect = ParentRect(_handleRect.Get());
    if (!clickRect) clickRect = ParentRect(_fillRect.Get());
    const int axis = AxisIndex();
    // A track without extent would divide by zero below.
    if (!clickRect || At(clickRect->Size(), axis) <= 0.0f) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*clickRect, eventData.Position,
                                                                  eventData.PressEventCamera(), local)) {
        return;
    }
    // Measured from the rectangle's corner instead of its local origin: in a track 200 wide
    // starting at -100, local 50 becomes 150, which is 0.75.
    local = local - clickRect->GetRect().Position();
    const float value = Mathf::Clamp01(At(local - _offset, axis) / At(clickRect->Size(), axis));
    SetNormalizedValue(ReverseValue() ? 1.0f - value : value);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!TakesLeftPress(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared on each accepted press, so an earlier grab cannot shift this one.
    _offset = Vector2::Zero();
    RectTransform* handle = _handleRect.Get();
    if (handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, eventData.Position,
                                                                     eventData.EnterEventCamera())) {
        // Pressing the handle itself keeps it under the pointer instead of jumping to its centre.
        Vector2 local;
        if (RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, eventData.Position,
                                                                     eventData.PressEventCamera(), local)) {
            _offset = local;
        }
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!TakesLeftPress(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.UseDragThreshold = false; }

}  // namespace VMR::Platform
