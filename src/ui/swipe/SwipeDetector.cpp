/*
 * Measures pointer movement on a handle and reports it to the derived class through OnSwipeReceive
 * as a start, a series of moves and an end. Each result carries the distance as a percentage of a
 * reference rectangle and whether that is enough for a swipe. A short, quick press becomes a
 * simple click instead of an end. The reference length and start time are taken at each press, and
 * later events are measured against them.
 */
#include "ui/swipe/SwipeDetector.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "ui/swipe/SwipeHandle.h"

namespace VMR::Core::Scenes::Common::Swipe {

using Models::SwipeDirection;
using Models::SwipePhase;
using Models::SwipeResult;
using Platform::PointerEventData;
using Platform::RectTransform;
using Platform::Vector2;

// Copies the settings only. The canvas, the measured length and the subscriptions are set up again
// by the copy's own Start.
SwipeDetector::SwipeDetector(const SwipeDetector& other)
    : Platform::Behaviour(other),
      TouchHandle(other.TouchHandle),
      ThresholdPercentMin(other.ThresholdPercentMin),
      ThresholdFastPercentMin(other.ThresholdFastPercentMin),
      TimeThresholdFast(other.TimeThresholdFast),
      ClickTimeMax(other.ClickTimeMax),
      ClickLenghtMax(other.ClickLenghtMax),
      TargetThreshold(other.TargetThreshold),
      ThresholdType(other.ThresholdType),
      SwipeMethod(other.SwipeMethod) {}

void SwipeDetector::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(TouchHandle, TargetThreshold); }

double SwipeDetector::Now() const { return GetGameObject().GetEngine().Loop().GetTime().Time; }

void SwipeDetector::Start() {
    _canvas = GetComponentInParent<Platform::Canvas>(true);
    CalculateThreshold();
    if (SwipeHandle* handle = TouchHandle.Get()) {
        _disposables.Add(handle->PointerDownEvent().Subscribe([this](const PointerEventData& d) { OnPress(d); }));
        _disposables.Add(handle->PointerUpEvent().Subscribe([this](const PointerEventData& d) { OnRelease(d); }));
        _disposables.Add(handle->DragEvent().Subscribe([this](const PointerEventData& d) { OnDragged(d); }));
    }
}

// Runs again at each press, so a rectangle resized between gestures is measured afresh. Self and
// Parent overwrite TargetThreshold; only Target keeps the one that was assigned.
void SwipeDetector::CalculateThreshold() {
    switch (ThresholdType) {
        case Models::SwipeThresholdype::Self:
            TargetThreshold = GetGameObject().GetComponent<RectTransform>();
            break;
        case Models::SwipeThresholdype::Parent:
            TargetThreshold = GetComponentInParent<RectTransform>(true);
            break;
        case Models::SwipeThresholdype::Target:
            break;
    }
    // Without a rectangle the last length found stays.
    if (const RectTransform* rect = TargetThreshold.Get()) {
        const Platform::Rect area = rect->GetRect();
        _swipeLenght = SwipeMethod == Models::SwipeMethod::Vertical ? area.height : area.width;
    }
}

// Zeroes the axis that is not swiped, so sideways drift adds nothing to the distance of a vertical
// swipe and cannot change its direction.
Vector2 SwipeDetector::GetSwipeDirectionVector(Vector2 start, Vector2 end, Models::SwipeMethod method) {
    switch (method) {
        case Models::SwipeMethod::Vertical: return {0.0f, end.y - start.y};
        case Models::SwipeMethod::Horizontal: return {end.x - start.x, 0.0f};
    }
    return {0.0f, 0.0f};
}

SwipeDirection SwipeDetector::GetDirection(Vector2 vector) {
    const float x = std::abs(vector.x);
    const float y = std::abs(vector.y);
    if (x > y) return vector.x < 0.0f ? SwipeDirection::Left : SwipeDirection::Right;
    if (x < y) return vector.y < 0.0f ? SwipeDirection::Down : SwipeDirection::Up;
    // Equal lengths, including no movement at all, have no direction.
    return SwipeDirection::None;
}

SwipeResult SwipeDetector::TrySwipe(SwipePhase phase, const PointerEventData& data) {
    const Vector2 vector = GetSwipeDirectionVector(data.PressPosition, data.Position, SwipeMethod);
    const Platform::Canvas* canvas = _canvas.Get();
    const float scale = canvas && canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
    // Screen distance is converted to canvas units to match the rectangle. At scale 2, 300 pixels
    // become 150, which is 25 percent of a length of 600.
    const float distance = vector.Magnitude() / scale;
    if (distance > ClickLenghtMax) _isClickable = false;
    const SwipeDirection direction = GetDirection(vector);
    // No measuring rectangle ever found: nothing is ever a swipe, though it may still be a tap.
    const float percent = _swipeLenght > 0.0f ? distance / _swipeLenght * 100.0f : 0.0f;
    bool reached = false;
    // Past the full threshold, time does not matter. Between the fast and the full threshold, the
    // swipe counts only if it is quick: with limits of 10 and 30, a 20 percent move must arrive
    // within TimeThresholdFast.
    if (percent >= ThresholdPercentMin) {
        reached = true;
    } else if (percent >= ThresholdFastPercentMin) {
        _timeElapsed = Now() - _timeStartSwipe;
        reached = _timeElapsed <= TimeThresholdFast;
    }
    return SwipeResult(phase, SwipeMethod, data.IsLeftButton(), vector, percent, direction, reached);
}

void SwipeDetector::OnPress(const PointerEventData& data) {
    CalculateThreshold();
    _timeStartSwipe = Now();
    OnSwipeReceive(SwipeResult(SwipePhase::Start, SwipeMethod, data.IsLeftButton(), Vector2(0.0f, 0.0f), 0.0f,
                               SwipeDirection::None, false));
    // Starts the tap timer read in OnRelease; _timeStartSwipe serves the fast swipe test.
    _downTime = Now();
}

void SwipeDetector::OnDragged(const PointerEventData& data) { OnSwipeReceive(TrySwipe(SwipePhase::Swipping, data)); }

void SwipeDetector::OnRelease(const PointerEventData& data) {
    // Computed before the tap test, because measuring the final position can rule out a tap.
    const SwipeResult result = TrySwipe(SwipePhase::End, data);
    if (_isClickable && Now() - _downTime < ClickTimeMax) {
        _simpleClickEvent->OnNext(Platform::Unit{});
        // A tap stops here, so the derived class gets a Start without an End and must not count on
        // the pair.
        return;
    }
    OnSwipeReceive(result);
}

}  // namespace VMR::Core::Scenes::Common::Swipe
