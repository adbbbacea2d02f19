#include "ui/Clickable.h"

#include "platform/ui/EventData.h"

namespace VMR::Core::UI {

void Clickable::OnPointerClick(Platform::PointerEventData& eventData) {
    if (eventData.Button != Platform::InputButton::Left) return;
    _clicks->OnNext(eventData.Position);
}

}  // namespace VMR::Core::UI
