/*
 * Repeats the ray cast of a tap and clicks the first fitting element below the caller. Guarded
 * objects are put back into the rays for the cast, so a blocked element stops the tap instead of
 * letting it through.
 */
#include "ui/pointer/ClickPassThrough.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventSystem.h"
#include "ui/Clickable.h"
#include "ui/pointer/AntiSpam.h"

namespace VMR::Core::UI {

namespace {
// Starts at the object itself and climbs to the root, so a guard on a panel also covers a label
// deep inside it.
bool InsideABlockingGuard(const Platform::GameObject& object) {
    for (const Platform::Transform* at = &object.GetTransform(); at; at = at->Parent()) {
        const AntiSpam* guard = at->GetGameObject().GetComponent<AntiSpam>();
        if (guard && guard->IsBlocking()) return true;
    }
    return false;
}
}  // namespace

bool ClickPassThrough::PassClickToLayerBelow(const Platform::GameObject& self,
                                             const Platform::PointerEventData& eventData) {
    Platform::EventSystem* events = Platform::EventSystem::Current();
    if (!events) return false;
    std::vector<Platform::RaycastResult> hits;
    AntiSpam::WithGuardedObjectsInRays([&] { events->RaycastAll(eventData, hits); });
    // Collected first: a click may rebuild the tree under the pointer.
    std::vector<Platform::Handle<Platform::GameObject>> objects;
    objects.reserve(hits.size());
    for (const auto& hit : hits) objects.push_back(hit.Target);
    for (const auto& handle : objects) {
        Platform::GameObject* object = handle.Get();
        // Skips the caller, and hits destroyed since the cast.
        if (!object || object == &self) continue;
        // Must precede the component checks: a guarded button may be disabled by its guard, and
        // would then be passed over as if it were no button.
        if (InsideABlockingGuard(*object)) return false;
        // A disabled button does not stop the walk; the `Clickable` check and the hits further
        // down still get their turn.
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
