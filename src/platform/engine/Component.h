#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/engine/ReferenceMap.h"

namespace VMR::Platform {

class DiContainer;
class GameObject;
class Transform;

// Something attached to a game object. Lifecycle, in order: Awake (when its object first becomes
// active in the hierarchy), OnEnable, Start (before its first update), Update / LateUpdate /
// FixedUpdate while active and enabled, OnDisable, OnDestroy (only for a component that woke).
//
// Cloning: a copy is made with the concrete type's copy constructor (the fields it declares are the
// fields it clones); a component that holds handles lists them in RemapReferences.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;
    // The engine's notion of "enabled" for behaviours; other components are always enabled.
    virtual bool IsEnabledSelf() const { return true; }
    bool IsActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs the type's `Construct(deps...)` from the container when it declares one.
    void InjectFrom(DiContainer& container);

    bool HasAwoken() const { return _awoken; }
    bool HasStarted() const { return _started; }

protected:
    Component() = default;
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    // A new component of the same type with this one's fields. The default uses the copy constructor
    // (or, for a type that cannot be copied, its default constructor).
    virtual std::unique_ptr<Component> Clone() const;
    // Points the clone's handles that referred into the template at the copies.
    virtual void RemapReferences(const ReferenceMap& map) { (void)map; }

    // For a behaviour's enabled switch: runs OnEnable / OnDisable as the switch dictates.
    void RefreshEnabled();

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;
    using Cloner = std::unique_ptr<Component> (*)(const Component&);
    using Injector = void (*)(Component&, DiContainer&);
    static constexpr std::uint32_t NoSlot = ~std::uint32_t{0};

    GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
    Injector _injector = nullptr;
    // The per-frame stages the concrete type overrides (all of them when the type is not known).
    std::uint8_t _stages = 0xff;
    // Places in the engine's start list and stage lists while it is listed there.
    std::uint32_t _startSlot = NoSlot;
    std::uint32_t _stageSlots[3] = {NoSlot, NoSlot, NoSlot};
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroying = false;
};

// A component with an enabled switch; disabling it stops its updates and runs OnDisable.
class Behaviour : public Component {
public:
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsEnabledSelf() const override { return _enabled; }

protected:
    Behaviour() = default;
    Behaviour(const Behaviour&) = default;

private:
    bool _enabled = true;
};

// The engine's usual base for scripts.
using MonoBehaviour = Behaviour;

}  // namespace VMR::Platform

#include "platform/engine/GameObject.h"
