#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "ui/pointer/ClickEvent.h"
#include "ui/pointer/Draggable.h"

namespace VMR::Core::UI {

// Reads a `Draggable`: small drags go on at double speed up to half the element's width, and a quick or
// long horizontal drag comes out as a swipe (1, 0) or (−1, 0) in place of its end. The speed is measured
// over the last SAMPLE_WINDOW samples on real time, restarted whenever the direction turns.
class Swippable : public Platform::Behaviour {
public:
    static constexpr size_t SAMPLE_WINDOW = 3;

    Swippable() = default;
    Swippable(const Swippable& other);
    ~Swippable() override { _lifeDisposables.Dispose(); }

    Platform::Observable<UI::DragEvent> DragEvent() const { return _dragEvent->AsObservable(); }
    Platform::Observable<Platform::Vector2> SwipeEvent() const { return _swipeEvent->AsObservable(); }

    // Subscribes at once when the component is already awake.
    void SetDraggable(Draggable* draggable);
    void SetDistanceThreshold(float fractionOfWidth) { _distanceThreshold = fractionOfWidth; }
    void SetSpeedThreshold(float pixelsPerSecond) { _speedThreshold = pixelsPerSecond; }

protected:
    void Awake() override { Subscribe(); }
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_draggable); }

private:
    void Subscribe();
    void OnDrag(const UI::DragEvent& event);
    void AddSample(Platform::Vector2 position);
    float Speed() const;

    Platform::Handle<Draggable> _draggable;
    float _distanceThreshold = 0.0f;
    float _speedThreshold = 0.0f;
    Platform::CompositeDisposable _lifeDisposables;
    float _totalDragStep = 0.0f;
    std::optional<float> _lastSign;
    std::vector<Platform::Vector2> _positions;
    std::vector<double> _times;
    std::unique_ptr<Platform::Subject<UI::DragEvent>> _dragEvent = std::make_unique<Platform::Subject<UI::DragEvent>>();
    std::unique_ptr<Platform::Subject<Platform::Vector2>> _swipeEvent = std::make_unique<Platform::Subject<Platform::Vector2>>();
};

}  // namespace VMR::Core::UI
