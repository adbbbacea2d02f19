/*
 * Turns pointer events into a stream of drag phases and passes plain taps on to the layer below.
 * One press is held at a time, known by its pointer id: it opens with PointerDown, and ends with
 * End if any drag came in between. Disabling the component drops the press but remembers its id,
 * so that its late release is not logged as an error.
 */
#include "ui/pointer/Draggable.h"

#include <string>

#include "platform/ui/EventData.h"
#include "ui/pointer/ClickPassThrough.h"

namespace VMR::Core::UI {

Draggable::Draggable(const Draggable& other)
    : Platform::Behaviour(other),
      Platform::IPointerDownHandler(other),
      Platform::IPointerUpHandler(other),
      Platform::IDragHandler(other),
      _transmitClick(other._transmitClick) {}

void Draggable::OnPointerDown(Platform::PointerEventData& eventData) {
    // A second finger is logged and ignored; the first press keeps its id and start position.
    if (_pointerId) {
        _log.Error("Pointer ID already set to " + std::to_string(*_pointerId) + "!");
        return;
    }
    _downPosition = eventData.Position;
    _pointerId = eventData.PointerId;
    _forgottenPointerId.reset();
    _isDragging = false;
    _drag->OnNext({DragPhase::PointerDown, Platform::Vector2::Zero(), eventData.Position, eventData.Button});
}

void Draggable::OnDrag(Platform::PointerEventData& eventData) {
    if (!_pointerId) return;
    // The first drag event sends both Start and Dragging, so its movement is not lost: three drag
    // events give one Start and three Dragging.
    if (!_isDragging) {
        _drag->OnNext({DragPhase::Start, Platform::Vector2::Zero(), eventData.Position, eventData.Button});
    }
    _isDragging = true;
    _drag->OnNext({DragPhase::Dragging, eventData.Delta, eventData.Position, eventData.Button});
}

void Draggable::OnPointerUp(Platform::PointerEventData& eventData) {
    if (!_pointerId) {
        // The release of a press forgotten while the component was disabled is expected, not misuse.
        if (_forgottenPointerId == eventData.PointerId) {
            _forgottenPointerId.reset();
            return;
        }
        _log.Error("PointerID is null!");
        return;
    }
    // The release of another pointer leaves the held press as it is.
    if (*_pointerId != eventData.PointerId) {
        _log.Error("PointerID mismatch: expected " + std::to_string(*_pointerId) + ", got " +
                   std::to_string(eventData.PointerId) + "!");
        return;
    }
    _pointerId.reset();
    // Kept aside because the press state is cleared before subscribers are told.
    const bool wasDragging = _isDragging;
    _isDragging = false;
    if (wasDragging) {
        _drag->OnNext({DragPhase::End, Platform::Vector2::Zero(), eventData.Position, eventData.Button});
    } else if (_transmitClick && Platform::Vector2::Distance(eventData.Position, _downPosition) <= TAP_DISTANCE) {
        ClickPassThrough::PassClickToLayerBelow(GetGameObject(), eventData);
    }
}

void Draggable::OnDisable() {
    // Only a held press is remembered, so disabling again without one does not wipe an id still
    // waiting for its release.
    if (_pointerId) _forgottenPointerId = _pointerId;
    _pointerId.reset();
    _isDragging = false;
}

}  // namespace VMR::Core::UI
