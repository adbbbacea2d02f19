#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/DisplayChanges.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Component.h"
#include "platform/engine/ComponentCast.h"
#include "platform/engine/Object.h"

namespace VMR::Platform {

class Engine;
class Scene;
class Transform;

namespace Detail {
using ComponentCloner = std::unique_ptr<Component> (*)(const Component&);
using ComponentInjector = void (*)(Component&, DiContainer&);

// The per-frame stages a component type can override, as bits.
enum ComponentStage : std::uint8_t { FixedUpdateStage = 1, UpdateStage = 2, LateUpdateStage = 4 };

template <class T>
std::unique_ptr<Component> CloneAs(const Component& original) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(original));
    } else if constexpr (std::is_default_constructible_v<T>) {
        return std::make_unique<T>();
    } else {
        return nullptr;
    }
}

template <class T>
void InjectAs(Component& component, DiContainer& container) {
    container.InjectInto(static_cast<T&>(component));
}

// Names a type through a template parameter so member use is checked where the template is used, after
// Transform is complete (the headers include each other).
template <class, class U>
struct DependentType {
    using Type = U;
};

template <class T>
constexpr ComponentInjector InjectorFor() {
    if constexpr (HasInjectMethod<T>) {
        return &InjectAs<T>;
    } else {
        return nullptr;
    }
}
}  // namespace Detail

// A node of a scene: a name, an active switch, a transform and components. Created and owned by the
// engine; other code keeps a Handle<GameObject>.
class GameObject final : public Object {
public:
    // A new root object in the active scene, or a new child of `parent` (in the parent's scene).
    static GameObject& Create(std::string name = "GameObject");
    static GameObject& Create(std::string name, Transform& parent);
    ~GameObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    int Layer() const { return _layer; }
    void SetLayer(int layer) {
        // Cameras cull by layer.
        if (layer != _layer) DisplayChanges::Mark();
        _layer = layer;
    }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    Transform& GetTransform() const { return *_transform; }
    Scene& GetScene() const { return *_scene; }
    Engine& GetEngine() const { return *_engine; }

    // A transform type (a rect transform) replaces the object's transform, keeping its place in the tree.
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& found) const {
        found = GetComponent<T>();
        return found != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    // Which per-frame stages T overrides (Detail::ComponentStage bits): the engine walks a component in
    // those only. Named here, as a friend of Component: the base's protected stage is reachable through T
    // only while no class down to T declares its own, so a stage counts as left alone only when T's member
    // is exactly the base's; an override that cannot be named counts as one.
    template <class T>
    static constexpr std::uint8_t StagesOf();
    // Changes whenever a component is added to the object or taken from it, to a value no other object
    // has had, so that a look-up kept beside it (even one copied with a clone) is known to be stale.
    std::uint64_t ComponentGeneration() const { return _componentGeneration; }

private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine& engine, std::string name);
    GameObject(Engine& engine, std::string name, std::unique_ptr<Transform> transform, Detail::ComponentCloner cloner);

    Component& Attach(std::unique_ptr<Component> component, Detail::ComponentCloner cloner,
                      Detail::ComponentInjector injector, std::uint8_t stages);
    void ReplaceTransform(std::unique_ptr<Transform> transform, Detail::ComponentCloner cloner, bool takeLocalValues);
    void ComponentsChanged();
    template <class T, class F>
    static bool VisitDown(const GameObject& object, bool includeInactive, F&& visit);

    Engine* _engine;
    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _held = false;
    bool _destroying = false;
    int _layer = 0;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    std::uint64_t _componentGeneration = 0;
    // The last hold release that woke this object's subtree from here.
    std::uint64_t _wokenInRelease = 0;
    static constexpr std::uint32_t NoOwnerSlot = ~std::uint32_t{0};
    // Where the engine's list holds it.
    std::uint32_t _ownerSlot = NoOwnerSlot;
};

}  // namespace VMR::Platform

#include "platform/engine/Transform.h"

namespace VMR::Platform {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    if constexpr (std::is_base_of_v<Transform, T>) {
        ReplaceTransform(std::move(component), &Detail::CloneAs<T>, true);
    } else {
        Attach(std::move(component), &Detail::CloneAs<T>, Detail::InjectorFor<T>(), StagesOf<T>());
    }
    return added;
}

template <class T>
constexpr std::uint8_t GameObject::StagesOf() {
    using Stage = void (Component::*)();
    std::uint8_t stages = 0;
    if constexpr (!requires { { &T::FixedUpdate } -> std::same_as<Stage>; }) stages |= Detail::FixedUpdateStage;
    if constexpr (!requires { { &T::Update } -> std::same_as<Stage>; }) stages |= Detail::UpdateStage;
    if constexpr (!requires { { &T::LateUpdate } -> std::same_as<Stage>; }) stages |= Detail::LateUpdateStage;
    return stages;
}

// Most components an object holds are not of the type asked for: a failed dynamic_cast walks the class
// tree, so the cast is remembered by type.
template <class T>
T* GameObject::GetComponent() const {
    return FindComponent<T>(*this);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : _components) {
        if (auto* typed = ComponentCast<T>(component.get())) found.push_back(typed);
    }
    return found;
}

// The walks over a subtree or up to the root ask every component they pass, most of which are not of the
// type asked for: they cast through ComponentCast, which answers a failed cast without walking the class
// tree again.
template <class T, class F>
bool GameObject::VisitDown(const GameObject& object, bool includeInactive, F&& visit) {
    if (!includeInactive && !object.ActiveInHierarchy()) return false;
    for (const auto& component : object._components) {
        if (auto* typed = ComponentCast<T>(component.get())) {
            if (visit(typed)) return true;
        }
    }
    using TransformType = typename Detail::DependentType<T, Transform>::Type;
    const TransformType& transform = object.GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        if (VisitDown<T>(transform.GetChild(i).GetGameObject(), includeInactive, visit)) return true;
    }
    return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitDown<T>(*this, includeInactive, [&](T* typed) {
        found = typed;
        return true;
    });
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    VisitDown<T>(*this, includeInactive, [&](T* typed) {
        found.push_back(typed);
        return false;
    });
    return found;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    using TransformType = typename Detail::DependentType<T, Transform>::Type;
    for (const TransformType* at = &GetTransform(); at; at = at->Parent()) {
        const GameObject& object = at->GetGameObject();
        if (!includeInactive && !object.ActiveInHierarchy()) continue;
        if (T* found = FindComponent<T>(object)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> found;
    using TransformType = typename Detail::DependentType<T, Transform>::Type;
    for (const TransformType* at = &GetTransform(); at; at = at->Parent()) {
        const GameObject& object = at->GetGameObject();
        if (!includeInactive && !object.ActiveInHierarchy()) continue;
        for (const auto& component : object._components) {
            if (T* typed = ComponentCast<T>(component.get())) found.push_back(typed);
        }
    }
    return found;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace VMR::Platform
