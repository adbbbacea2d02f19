/*
 * Gives the reorder row one card's click, drag and hover input, taken from the parts it was given.
 * A part that is not there yields a silent stream or false, so the controller can subscribe
 * without checking.
 */
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderWidget.h"

#include "cards/display/NewCardUIDisplayer.h"
#include "platform/ui/RectTransform.h"
#include "ui/Clickable.h"
#include "ui/pointer/Draggable.h"
#include "ui/pointer/Hoverable.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View {

namespace {

template <class T>
Platform::Observable<T> DrawOfFateReorderSilence() {
    // The subscribe function drops its observer and returns an empty disposable, so nothing is
    // ever emitted and the stream does not complete either.
    return Platform::Observable<T>([](Platform::Observer<T>) { return Platform::Disposable(); });
}

}  // namespace

void PlayDrawOfFateReorderWidget::RemapReferences(const Platform::ReferenceMap& map) {
    // All five handles of Parts; a new one has to be added here to be remapped.
    map.RemapAll(_parts.Rectangle, _parts.Displayer, _parts.Clickable, _parts.Draggable, _parts.Hoverable);
}

Platform::Observable<::VMR::Core::UI::ClickEvent> PlayDrawOfFateReorderWidget::ClickEvent() const {
    if (auto* clickable = _parts.Clickable.Get()) return clickable->ClickEvent();
    return DrawOfFateReorderSilence<::VMR::Core::UI::ClickEvent>();
}

Platform::Observable<::VMR::Core::UI::DragEvent> PlayDrawOfFateReorderWidget::DragEvent() const {
    if (auto* draggable = _parts.Draggable.Get()) return draggable->DragEvent();
    return DrawOfFateReorderSilence<::VMR::Core::UI::DragEvent>();
}

bool PlayDrawOfFateReorderWidget::IsHovered() const {
    const auto* hoverable = _parts.Hoverable.Get();
    // The current value, read at the call; no part means not hovered.
    return hoverable && hoverable->IsHovered().Value();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts::DrawOfFate::View
