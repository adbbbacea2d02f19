#include "ui/pointer/ClickPassThrough.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "ui/Clickable.h"

namespace VMR::Core::UI {

bool ClickPassThrough::PassClickToLayerBelow(const Platform::GameObject& self,
                                             const Platform::PointerEventData& eventData) {
    Platform::EventSystem* events = Platform::EventSystem::Current();
    if (!events) return false;
    std::vector<Platform::RaycastResult> hits;
    events->RaycastAll(eventData, hits);
    // Collected first: a click may rebuild the tree under the pointer.
    std::vector<Platform::Handle<Platform::GameObject>> objects;
    objects.reserve(hits.size());
    for (const auto& hit : hits) objects.push_back(hit.Target);
    for (const auto& handle : objects) {
        Platform::GameObject* object = handle.Get();
        if (!object || object == &self) continue;
        if (auto* button = object->GetComponent<Platform::Button>(); button && button->IsActiveAndEnabled()) {
            if (!button->IsInteractable()) return false;
            button->OnClick().Invoke();
            return true;
        }
        if (auto* clickable = object->GetComponent<Clickable>(); clickable && clickable->IsActiveAndEnabled()) {
            if (!clickable->IsInteractable) return false;
            clickable->SimulateLeftClick();
            return true;
        }
    }
    return false;
}

}  // namespace VMR::Core::UI
