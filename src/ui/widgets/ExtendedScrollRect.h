/*
 * Extends the scroll view with four observable streams: scroll, drag, drag begin and drag end.
 * Each overridden handler feeds one subject through Publish, and outside code sees just the
 * observable side.
 */
#pragma once

#include <memory>

#include "platform/rx/Subject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace VMR::Core::Scenes::Common::UI {

// A scroll view that also tells listeners about wheel scrolls and drags, after its own handling.
class ExtendedScrollRect : public Platform::ScrollRect {
public:
    using PointerRef = std::shared_ptr<Platform::PointerEventData>;

    ExtendedScrollRect() = default;
    // Copies the base alone. The member initializers below give the copy four new subjects, so
    // subscribers of the original hear nothing from the copy.
    ExtendedScrollRect(const ExtendedScrollRect& other) : Platform::ScrollRect(other) {}

    Platform::Observable<PointerRef> ScrollEvent() const { return _scroll->AsObservable(); }
    Platform::Observable<PointerRef> DragEvent() const { return _drag->AsObservable(); }
    Platform::Observable<PointerRef> BeginDragEvent() const { return _beginDrag->AsObservable(); }
    Platform::Observable<PointerRef> EndDragEvent() const { return _endDrag->AsObservable(); }

    void OnScroll(Platform::PointerEventData& eventData) override;
    void OnDrag(Platform::PointerEventData& eventData) override;
    void OnBeginDrag(Platform::PointerEventData& eventData) override;
    void OnEndDrag(Platform::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    static void Publish(Platform::Subject<PointerRef>& subject, Platform::PointerEventData& eventData);

    // Each subject is created with the object and never replaced, so the accessors and handlers
    // dereference these pointers without a null check. Events therefore work from construction on,
    // before any start-up call.
    std::unique_ptr<Platform::Subject<PointerRef>> _scroll = std::make_unique<Platform::Subject<PointerRef>>();
    std::unique_ptr<Platform::Subject<PointerRef>> _drag = std::make_unique<Platform::Subject<PointerRef>>();
    std::unique_ptr<Platform::Subject<PointerRef>> _beginDrag = std::make_unique<Platform::Subject<PointerRef>>();
    std::unique_ptr<Platform::Subject<PointerRef>> _endDrag = std::make_unique<Platform::Subject<PointerRef>>();
};

}  // namespace VMR::Core::Scenes::Common::UI
