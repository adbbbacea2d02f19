/*
 * Runs the base scroll view's handling of each pointer event, then publishes the event to the
 * matching subject.
 */
#include "ui/widgets/ExtendedScrollRect.h"

namespace VMR::Core::Scenes::Common::UI {

void ExtendedScrollRect::Publish(Platform::Subject<PointerRef>& subject, Platform::PointerEventData& eventData) {
    PointerRef shared;
    // Listeners get shared ownership of the event. If no shared_ptr owns it, a copy is published
    // instead, so a listener that keeps it is not left with a dangling reference.
    if (auto self = eventData.weak_from_this().lock())
        shared = std::static_pointer_cast<Platform::PointerEventData>(self);
    else
        shared = std::make_shared<Platform::PointerEventData>(eventData);
    subject.OnNext(shared);
}

void ExtendedScrollRect::OnScroll(Platform::PointerEventData& eventData) {
    Platform::ScrollRect::OnScroll(eventData);
    Publish(*_scroll, eventData);
}

void ExtendedScrollRect::OnDrag(Platform::PointerEventData& eventData) {
    Platform::ScrollRect::OnDrag(eventData);
    Publish(*_drag, eventData);
}

void ExtendedScrollRect::OnBeginDrag(Platform::PointerEventData& eventData) {
    Platform::ScrollRect::OnBeginDrag(eventData);
    Publish(*_beginDrag, eventData);
}

void ExtendedScrollRect::OnEndDrag(Platform::PointerEventData& eventData) {
    Platform::ScrollRect::OnEndDrag(eventData);
    Publish(*_endDrag, eventData);
}

void ExtendedScrollRect::OnDestroy() {
    Platform::ScrollRect::OnDestroy();
    // Completes all four streams once the base has finished its own teardown.
    for (auto* subject : {_scroll.get(), _drag.get(), _beginDrag.get(), _endDrag.get()}) subject->OnCompleted();
}

}  // namespace VMR::Core::Scenes::Common::UI
