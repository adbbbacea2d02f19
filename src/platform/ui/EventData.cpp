/*
 * Resolves an event record's handles at call time, so a kept record reports the selection as it is
 * now, and null once its event system or raycaster is gone.
 */
#include "platform/ui/EventData.h"

#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/EventSystem.h"

namespace VMR::Platform {

BaseEventData::BaseEventData(EventSystem* eventSystem) : _eventSystem(eventSystem) {}

GameObject* BaseEventData::SelectedObject() const {
    EventSystem* system = _eventSystem.Get();
    return system ? system->CurrentSelectedGameObject() : nullptr;
}

Camera* PointerEventData::EnterEventCamera() const {
    BaseRaycaster* module = PointerCurrentRaycast.Module.Get();
    return module ? module->EventCamera() : nullptr;
}

Camera* PointerEventData::PressEventCamera() const {
    BaseRaycaster* module = PointerPressRaycast.Module.Get();
    return module ? module->EventCamera() : nullptr;
}

std::shared_ptr<PointerEventData> PointerEventData::Share() {
    // An unowned record, such as one on the stack, locks to null here, where shared_from_this
    // would throw.
    if (auto self = weak_from_this().lock()) return std::static_pointer_cast<PointerEventData>(self);
    return std::make_shared<PointerEventData>(*this);
}

}  // namespace VMR::Platform
