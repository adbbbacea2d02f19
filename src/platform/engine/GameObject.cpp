/*
 * Builds a game object around its transform and keeps the component list, the raw transform
 * pointer into it and the look-up generation in step. The constructor, Attach and ReplaceTransform
 * each set a component's back pointer and cloner before storing it, then renew the generation.
 * Switching activity and attaching a component end in a call to the engine, which applies the
 * lifecycle.
 */
#include "platform/engine/GameObject.h"

#include <atomic>

#include "platform/core/PlatformLog.h"
#include "platform/engine/StaticFlags.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {

GameObject& GameObject::Create(std::string name) { return Engine::Current().CreateGameObject(std::move(name)); }

GameObject& GameObject::Create(std::string name, Transform& parent) {
    return parent.GetGameObject().GetEngine().CreateGameObject(std::move(name), &parent);
}

GameObject::GameObject(Engine& engine, std::string name)
    : GameObject(engine, std::move(name), std::make_unique<Transform>(), &Detail::CloneAs<Transform>) {}

GameObject::GameObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform, Detail::ComponentCloner cloner)
    : _engine(&engine), _name(std::move(name)) {
    transform->_gameObject = this;
    transform->_cloner = cloner;
    _transform = transform.get();
    // Room for the few components an element usually gets (a graphic, a button, a script), taken at once.
    _components.reserve(4);
    _components.push_back(std::move(transform));
    ComponentsChanged();
}

// Popping from the back frees the newest component first, so the transform, which the constructor
// stores at index 0, outlasts those added after it.
GameObject::~GameObject() {
    StaticFlags::Forget(*this);
    // Components go before the object that they may still read in their destructors.
    while (!_components.empty()) _components.pop_back();
}

bool GameObject::ActiveInHierarchy() const {
    // Nothing is cached: with the object and its parent switched on but its grandparent off, the
    // third step returns false.
    for (const Transform* at = _transform; at; at = at->Parent()) {
        if (!at->GetGameObject()._activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    _engine->RefreshActivation(*this);
}

Component& GameObject::Attach(std::unique_ptr<Component> component, Detail::ComponentCloner cloner,
                              Detail::ComponentInjector injector, std::uint8_t stages) {
    Component& attached = *component;
    attached._gameObject = this;
    attached._cloner = cloner;
    attached._injector = injector;
    attached._stages = stages;
    _components.push_back(std::move(component));
    ComponentsChanged();
    // Comes last because lifecycle callbacks may run here, and they need the back pointer and the
    // list entry in place.
    _engine->ApplyLifecycle(attached);
    return attached;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform, Detail::ComponentCloner cloner,
                                  bool takeLocalValues) {
    Transform& replacement = *transform;
    replacement._gameObject = this;
    replacement._cloner = cloner;
    replacement.TakePlaceOf(*_transform, takeLocalValues);
    Transform* old = _transform;
    _transform = &replacement;
    for (auto& component : _components) {
        if (component.get() == old) {
            // Frees the old transform, so its place in the tree and _transform must be handed over
            // beforehand. Reusing the slot keeps the list order.
            component = std::move(transform);
            break;
        }
    }
    ComponentsChanged();
}

void GameObject::ComponentsChanged() {
    static std::atomic<std::uint64_t> next{0};
    // fetch_add returns the value before the addition, so the first change yields 1, the next 2,
    // whichever objects they happen on.
    _componentGeneration = next.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace VMR::Platform
