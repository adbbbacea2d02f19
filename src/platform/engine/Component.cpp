/*
 * Forwards a component's queries to its game object and its enabled changes to the engine, while
 * cloning and injection run through function pointers that may be null.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"

namespace VMR::Platform {

// Copies just the Object base: owner, function pointers, list slots and lifecycle flags restart at
// their defaults, so a clone begins unattached and unwoken.
Component::Component(const Component& other) : Object(other) {}

Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

bool Component::IsActiveAndEnabled() const { return _gameObject && _gameObject->ActiveInHierarchy() && IsEnabledSelf(); }

void Component::InjectFrom(DiContainer& container) {
    if (_injector) _injector(*this, container);
}

std::unique_ptr<Component> Component::Clone() const { return _cloner ? _cloner(*this) : nullptr; }

void Component::RefreshEnabled() {
    if (_gameObject) _gameObject->GetEngine().ApplyLifecycle(*this);
}

void Behaviour::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    RefreshEnabled();
}

}  // namespace VMR::Platform
