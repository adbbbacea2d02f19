/*
 * Injects the sibling components as it wakes, and does nothing when neither the scene nor the
 * application has a container. The component list is fixed before the first injection, so what an
 * injection adds is not visited.
 */
#include "platform/engine/AutoInjecter.h"

#include <vector>

#include "platform/core/PlatformLog.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace VMR::Platform {

void AutoInjecter::Awake() {
    GameObject& object = GetGameObject();
    DiContainer* container = object.GetScene().Container();
    if (!container) container = object.GetEngine().Scenes().ApplicationContainer();
    if (!container) return;
    // Handles: an injection may add or remove components of this object.
    std::vector<Handle<Component>> components;
    for (const auto& component : object.Components())
        if (component.get() != this) components.emplace_back(component.get());
    for (const auto& handle : components) {
        Component* component = handle.Get();
        if (!component) continue;
        // The try sits inside the loop, so a DiException from one component does not keep the
        // later ones from their injection.
        try {
            component->InjectFrom(*container);
        } catch (const DiException& error) {
            PlatformLog::Error("AutoInjecter on " + object.Name() + ": " + error.what());
        }
    }
}

}  // namespace VMR::Platform
