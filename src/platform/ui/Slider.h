/*
 * Declares a slider whose range, value and direction are plain fields, while its two rectangles
 * are held through handles that are looked up on each use. Public value setters differ only in the
 * flag they pass to the private Set.
 */
#pragma once

#include "platform/rx/Observable.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TrackDirection.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {

class RectTransform;

// A value between a minimum and a maximum, shown by a fill and a handle, set by pressing or dragging
// on the track.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = TrackDirection;

    Slider() = default;
    Slider(const Slider& other);

    float MinValue() const { return _minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool value);
    float Value() const;
    // Listeners hear of it only when the clamped value differs from the stored one.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    // Null when no rectangle is set; UpdateVisuals then skips that part.
    RectTransform* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }
    Observable<float> OnValueChangedAsObservable() { return _onValueChanged.AsObservable(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void RemapReferences(const ReferenceMap& map) override;
    // Redrawn from the stored value; a resize changes no value and notifies nobody.
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    void Set(float value, bool sendCallback);
    float ClampValue(float value) const;
    void UpdateDrag(const PointerEventData& eventData);
    void UpdateVisuals();
    // Derived from the direction on each call, so there is no second copy to keep in step.
    int AxisIndex() const { return TrackAxis(_direction); }
    bool ReverseValue() const { return IsReversed(_direction); }

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    bool _wholeNumbers = false;
    // Set keeps it clamped, and rounded when whole numbers are on.
    float _value = 0.0f;
    Direction _direction = Direction::LeftToRight;
    Handle<RectTransform> _fillRect;
    Handle<RectTransform> _handleRect;
    // Where inside the handle it was grabbed; zero after a press elsewhere on the track.
    Vector2 _offset;
    UiEvent<float> _onValueChanged;
};

}  // namespace VMR::Platform
