#pragma once

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"

namespace VMR::Platform {

// Delivers one notification to the handlers on an object. Only running handlers get it: a behaviour
// that is disabled, or any component of an inactive object, receives nothing.
class ExecuteEvents {
public:
    template <class Handler>
    static bool CanHandle(const GameObject* target) {
        if (!target || !target->ActiveInHierarchy()) return false;
        for (const auto& component : target->Components()) {
            if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return true;
        }
        return false;
    }

    // Calls method on every running handler of the object; true when there was one.
    template <class Handler, class Data, class Arg>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Arg&)) {
        if (!target || !target->ActiveInHierarchy()) return false;
        Delivery delivery;
        // Collected first: a handler may add or remove components, or destroy the object.
        std::vector<Handle<Component>> handlers;
        for (const auto& component : target->Components()) {
            if (dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
        }
        bool handled = false;
        for (auto& handle : handlers) {
            Component* component = handle.Get();
            if (!component || !component->IsActiveAndEnabled()) continue;
            auto* handler = dynamic_cast<Handler*>(component);
            (handler->*method)(data);
            handled = true;
        }
        return handled;
    }

    // Runs action once the notification being delivered has reached every handler of its object (at once
    // when none is): a handler that switches off another handler of its object, or the element it works
    // through, does so without taking this notification from a handler that comes after it.
    static void AfterDelivery(std::function<void()> action);

    // The object itself or its nearest ancestor with a running handler.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* start) {
        for (Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent()) {
            GameObject& object = at->GetGameObject();
            if (CanHandle<Handler>(&object)) return &object;
        }
        return nullptr;
    }

    // Delivers to the nearest handler from start upwards; answers the object that took it.
    template <class Handler, class Data, class Arg>
    static GameObject* ExecuteHierarchy(GameObject* start, Data& data, void (Handler::*method)(Arg&)) {
        GameObject* target = GetEventHandler<Handler>(start);
        if (!target) return nullptr;
        Execute<Handler>(target, data, method);
        return target;
    }

private:
    // Marks a delivery in progress; the outermost one runs the actions deferred meanwhile when it ends.
    class Delivery {
    public:
        Delivery();
        ~Delivery();
        Delivery(const Delivery&) = delete;
        Delivery& operator=(const Delivery&) = delete;
    };
};

}  // namespace VMR::Platform
