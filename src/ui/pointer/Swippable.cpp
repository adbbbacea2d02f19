/*
 * Turns the drag stream of a `Draggable` into two streams of its own, one for drags and one for
 * swipes. `OnDrag` passes on doubled steps while dragging and collects samples in every phase; the
 * end phase weighs speed and distance, then sends either a swipe or the end itself.
 */
#include "ui/pointer/Swippable.h"

#include <cmath>
#include <limits>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/pointer/Draggable.h"

namespace VMR::Core::UI {

Swippable::Swippable(const Swippable& other)
    : Platform::Behaviour(other),
      _draggable(other._draggable),
      _distanceThreshold(other._distanceThreshold),
      _speedThreshold(other._speedThreshold) {}

void Swippable::SetDraggable(Draggable* draggable) {
    _draggable = draggable;
    if (HasAwoken()) Subscribe();
}

void Swippable::Subscribe() {
    _lifeDisposables.Clear();
    if (Draggable* draggable = _draggable.Get()) {
        _lifeDisposables.Add(draggable->DragEvent().Subscribe([this](const UI::DragEvent& e) { OnDrag(e); }));
    }
}

void Swippable::OnDestroy() {
    // Input is cut first, so nothing is pushed into a completed stream.
    _lifeDisposables.Dispose();
    _dragEvent->OnCompleted();
    _swipeEvent->OnCompleted();
}

void Swippable::OnDrag(const UI::DragEvent& event) {
    const Platform::RectTransform* rect = GetGameObject().GetComponent<Platform::RectTransform>();
    const float width = rect ? rect->GetRect().width : 0.0f;
    if (event.Phase == DragPhase::Dragging) {
        // With a width of 400 the limit is 200: at a total of 150, a step of 20 gives 170 and
        // passes, raising the total to 190; the next 20 gives 210 and is dropped, uncounted.
        if (std::abs(_totalDragStep + event.Step.x) < 0.5f * width) {
            _dragEvent->OnNext({DragPhase::Dragging, event.Step * 2.0f, event.Position, event.Button});
            _totalDragStep += 2.0f * event.Step.x;
        }
    } else if (event.Phase == DragPhase::Start) {
        _totalDragStep = 0.0f;
    }
    AddSample(event.Position);
    if (event.Phase != DragPhase::End) return;
    const float speed = Speed();
    const float ratio = width != 0.0f ? _totalDragStep / width : 0.0f;
    // Speed is never negative, so a speed threshold left at 0 makes every release a swipe.
    if (speed >= _speedThreshold || std::abs(ratio) >= _distanceThreshold) {
        _swipeEvent->OnNext(Platform::Vector2(ratio >= 0.0f ? 1.0f : -1.0f, 0.0f));
    } else {
        _dragEvent->OnNext(event);
    }
    _positions.clear();
    _times.clear();
}

void Swippable::AddSample(Platform::Vector2 position) {
    if (!_positions.empty()) {
        // Direction is taken against the oldest kept sample, not the one before: 100, 110, 105
        // still counts as rightwards.
        const float sign = position.x - _positions.front().x >= 0.0f ? 1.0f : -1.0f;
        if (_lastSign && *_lastSign != sign) {
            _positions.clear();
            _times.clear();
        }
        _lastSign = sign;
    }
    _positions.push_back(position);
    _times.push_back(GetGameObject().GetEngine().Loop().GetTime().RealtimeSinceStartup);
    if (_positions.size() > SAMPLE_WINDOW) {
        // Both vectors shrink together, since `Speed` pairs their first and last elements.
        _positions.erase(_positions.begin());
        _times.erase(_times.begin());
    }
}

float Swippable::Speed() const {
    if (_positions.size() < 2) return 0.0f;
    const float distance = std::abs(_positions.back().x - _positions.front().x);
    const double elapsed = _times.back() - _times.front();
    // Samples of one frame have no time between them: a move within it is as quick as it gets.
    if (elapsed <= 0.0) return distance > 0.0f ? std::numeric_limits<float>::infinity() : 0.0f;
    return static_cast<float>(distance / elapsed);
}

}  // namespace VMR::Core::UI
