/*
 * Declares a draggable track widget whose state is a raw value, a handle size and a step count.
 * Both public value setters share the private Set, which differs only in whether listeners are
 * told, and changes that affect the look end in UpdateVisuals. Press filtering and tinting come
 * from Selectable.
 */
#pragma once

#include "platform/rx/Observable.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/TrackDirection.h"
#include "platform/ui/UiEvent.h"

namespace VMR::Platform {

class RectTransform;

// A handle of a given size sliding along its container: value 0..1 (optionally in steps). Dragging the
// handle moves it; a press on the track beside the handle moves one handle size towards the press.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    using Direction = TrackDirection;

    Scrollbar() = default;
    Scrollbar(const Scrollbar& other);

    // The value after rounding to steps, which may differ from the stored one.
    float Value() const;
    void SetValue(float value) { Set(value, true); }
    // For code that mirrors a value into the bar and must not trigger its own listener.
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float Size() const { return _size; }
    void SetSize(float size);
    int NumberOfSteps() const { return _numberOfSteps; }
    void SetNumberOfSteps(int steps);
    Direction GetDirection() const { return _direction; }
    void SetDirection(Direction direction);
    RectTransform* HandleRect() const { return _handleRect.Get(); }
    void SetHandleRect(RectTransform* rect);
    UiEvent<float>& OnValueChanged() { return _onValueChanged; }
    Observable<float> OnValueChangedAsObservable() { return _onValueChanged.AsObservable(); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void RemapReferences(const ReferenceMap& map) override;
    // The redraw sends no value event.
    void OnRectTransformDimensionsChange() override { UpdateVisuals(); }

private:
    void Set(float value, bool sendCallback);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    int AxisIndex() const { return TrackAxis(_direction); }
    bool ReverseValue() const { return IsReversed(_direction); }

    // Kept unrounded within 0..1; read it through Value().
    float _value = 0.0f;
    // Fraction of the track the handle covers, within 0..1.
    float _size = 0.2f;
    // Below 2 the value moves continuously.
    int _numberOfSteps = 0;
    Direction _direction = Direction::LeftToRight;
    Handle<RectTransform> _handleRect;
    // From the handle's centre to the grabbed point; set at the start of each drag.
    Vector2 _offset;
    UiEvent<float> _onValueChanged;
};

}  // namespace VMR::Platform
