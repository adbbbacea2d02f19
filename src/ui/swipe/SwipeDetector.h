/*
 * Holds the settings, state and event streams of a swipe measurement for subclasses to build on;
 * with both constructors protected, it exists just as a base. Outside code gets each stream
 * through AsObservable, so it can listen, while publishing stays with the class and its
 * subclasses. TrySwipe takes a phase and pointer data and returns the measurement as a value. One
 * composite owns the subscriptions, and both OnDestroy and the destructor dispose it.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/math/Vector2.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "ui/swipe/SwipeResult.h"

namespace VMR::Platform {
// Named here just as handle targets and a reference parameter; code that uses their members must
// include their own headers.
class Canvas;
class PointerEventData;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Common::Swipe {

class SwipeHandle;

// Base of the swipeable elements: measures a gesture along one axis against the length of a measuring
// rectangle, decides whether it reached its threshold (far enough, or a shorter distance made quickly),
// tells a tap from a swipe, and hands every measurement to OnSwipeReceive.
class SwipeDetector : public Platform::Behaviour {
public:
    // Repeats the disposal of OnDestroy, so the subscriptions end even if that callback never ran.
    ~SwipeDetector() override { _disposables.Dispose(); }

    // Editor-set.
    Platform::Handle<SwipeHandle> TouchHandle;
    // On a 0 to 100 scale, unlike the fraction kept in SwipeResult: 50 here corresponds to 0.5
    // there.
    float ThresholdPercentMin = 50.0f;
    float ThresholdFastPercentMin = 20.0f;
    float TimeThresholdFast = 0.25f;
    float ClickTimeMax = 0.3f;
    float ClickLenghtMax = 25.0f;
    Platform::Handle<Platform::RectTransform> TargetThreshold;
    Models::SwipeThresholdype ThresholdType = Models::SwipeThresholdype::Self;
    Models::SwipeMethod SwipeMethod = Models::SwipeMethod::Horizontal;

    Platform::Observable<Platform::Unit> SwipeBegeningEvent() const { return _swipeBegeningEvent->AsObservable(); }
    Platform::Observable<float> SwipeEvent() const { return _swipeEvent->AsObservable(); }
    Platform::Observable<Models::SwipeEndEventResult> SwipeEndEvent() const { return _swipeEndEvent->AsObservable(); }
    Platform::Observable<Platform::Unit> SimpleClick() const { return _simpleClickEvent->AsObservable(); }

    void EnableClickable(bool enable) { _isClickable = enable; }
    bool IsClickable() const { return _isClickable; }
    float SwipeLength() const { return _swipeLenght; }
    void CalculateThreshold();
    Models::SwipeResult TrySwipe(Models::SwipePhase phase, const Platform::PointerEventData& data);

    static Platform::Vector2 GetSwipeDirectionVector(Platform::Vector2 start, Platform::Vector2 end,
                                                     Models::SwipeMethod method);
    static Models::SwipeDirection GetDirection(Platform::Vector2 vector);

protected:
    SwipeDetector() = default;
    // Declared by hand because the unique_ptr members would otherwise delete the copy constructor.
    SwipeDetector(const SwipeDetector& other);

    // Subclasses extend it and run this first.
    void Start() override;
    // A subclass that overrides this must call it too, or its subscriptions last until the
    // destructor.
    void OnDestroy() override { _disposables.Dispose(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;
    virtual void OnSwipeReceive(const Models::SwipeResult& evt) { (void)evt; }

    // Double, like the time fields: a float near 100000 moves in steps of about 0.008, coarse
    // beside limits such as 0.25.
    double Now() const;

    bool _isClickable = true;
    Platform::CompositeDisposable _disposables;
    // The subjects are created with the object, so the getters need no null check and observers
    // can subscribe before Start.
    std::unique_ptr<Platform::Subject<Platform::Unit>> _swipeBegeningEvent =
        std::make_unique<Platform::Subject<Platform::Unit>>();
    std::unique_ptr<Platform::Subject<float>> _swipeEvent = std::make_unique<Platform::Subject<float>>();
    std::unique_ptr<Platform::Subject<Models::SwipeEndEventResult>> _swipeEndEvent =
        std::make_unique<Platform::Subject<Models::SwipeEndEventResult>>();
    std::unique_ptr<Platform::Subject<Platform::Unit>> _simpleClickEvent =
        std::make_unique<Platform::Subject<Platform::Unit>>();

private:
    void OnPress(const Platform::PointerEventData& data);
    void OnRelease(const Platform::PointerEventData& data);
    void OnDragged(const Platform::PointerEventData& data);

    Platform::Handle<Platform::Canvas> _canvas;
    float _swipeLenght = 0.0f;
    double _timeStartSwipe = 0.0;
    double _downTime = 0.0;
    double _timeElapsed = 0.0;
};

}  // namespace VMR::Core::Scenes::Common::Swipe
