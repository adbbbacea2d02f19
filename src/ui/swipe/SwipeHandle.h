/*
 * Turns the pointer callbacks of one object into three streams that other components can subscribe
 * to. Each callback passes its event data straight to the matching subject, with no filtering by
 * button and no state kept between press, drag and release. The streams exist from construction
 * and are completed when the component is destroyed.
 */
#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace VMR::Core::Scenes::Common::Swipe {

// The touch area of a swipeable element: republishes its press, release and drag notifications.
class SwipeHandle : public Platform::Behaviour,
                    public Platform::IPointerDownHandler,
                    public Platform::IPointerUpHandler,
                    public Platform::IDragHandler {
public:
    SwipeHandle() = default;
    // Copies the bases only: the three subjects are left to their default initializers, so a copy
    // starts with fresh streams and none of the original's subscribers.
    SwipeHandle(const SwipeHandle& other)
        : Platform::Behaviour(other),
          Platform::IPointerDownHandler(other),
          Platform::IPointerUpHandler(other),
          Platform::IDragHandler(other) {}

    Platform::Observable<Platform::PointerEventData> DragEvent() const { return _drag->AsObservable(); }
    Platform::Observable<Platform::PointerEventData> PointerDownEvent() const { return _pointerDown->AsObservable(); }
    Platform::Observable<Platform::PointerEventData> PointerUpEvent() const { return _pointerUp->AsObservable(); }

    void OnPointerDown(Platform::PointerEventData& data) override { _pointerDown->OnNext(data); }
    void OnPointerUp(Platform::PointerEventData& data) override { _pointerUp->OnNext(data); }
    void OnDrag(Platform::PointerEventData& data) override { _drag->OnNext(data); }

protected:
    // Completion tells the subscribers that no further notification will come.
    void OnDestroy() override {
        _drag->OnCompleted();
        _pointerDown->OnCompleted();
        _pointerUp->OnCompleted();
    }

private:
    using Stream = Platform::Subject<Platform::PointerEventData>;
    std::unique_ptr<Stream> _drag = std::make_unique<Stream>();
    std::unique_ptr<Stream> _pointerDown = std::make_unique<Stream>();
    std::unique_ptr<Stream> _pointerUp = std::make_unique<Stream>();
};

}  // namespace VMR::Core::Scenes::Common::Swipe
