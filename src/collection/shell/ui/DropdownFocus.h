#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/EventData.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {

struct DropdownFocus {
    // Whether the focus left for a press on something under the panel.
    static bool PressedInside(const Platform::BaseEventData& data, const Platform::GameObject* panel) {
        const auto* pointer = dynamic_cast<const Platform::PointerEventData*>(&data);
        if (!pointer || !panel) return false;
        const Platform::GameObject* target = pointer->PointerCurrentRaycast.Target.Get();
        return target && (target == panel || target->GetTransform().IsChildOf(panel->GetTransform()));
    }
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::UI
