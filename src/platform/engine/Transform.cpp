/*
 * Keeps the tree of transforms and works out world values from local ones on demand, by recursing
 * through the parents; no world value is cached. World setters convert to local values and end in
 * the local setters, which report a real change to the display and raycast trackers and then raise
 * HasChanged. Parent links, child lists, a scene's root list and each object's scene pointer
 * describe the same tree, so code that moves a transform must update them together.
 */
#include "platform/engine/Transform.h"

#include <algorithm>

#include "platform/core/DisplayChanges.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/RaycastChanges.h"
#include "platform/engine/DisplayDamage.h"
#include "platform/engine/Engine.h"

namespace VMR::Platform {

namespace {
// An axis scaled to 0 has no inverse; it answers 0 instead of infinity or NaN, so such values do
// not spread into local positions and scales.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }
Vector3 SafeDivide(Vector3 value, Vector3 by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

template <class F>
void ForEachInSubtree(Transform& root, F&& visit) {
    visit(root);
    for (int i = 0; i < root.ChildCount(); ++i) ForEachInSubtree(root.GetChild(i), visit);
}

void Notify(Transform& transform, void (*call)(Component&)) {
    // Handles are gathered first, because a callback may add or destroy components. One destroyed
    // by an earlier callback is skipped.
    std::vector<Handle<Component>> targets;
    for (const auto& component : transform.GetGameObject().Components()) targets.emplace_back(component.get());
    for (auto& target : targets) {
        if (Component* component = target.Get()) call(*component);
    }
}
}  // namespace

Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale) {}

Transform::~Transform() { DisplayDamage::Forget(*this); }

// Called by the setters only when a value differs, while Changed runs on every set, so setting an
// equal value still raises HasChanged.
void Transform::Moved() {
    DisplayDamage::Changed(*this);
    RaycastChanges::Mark();
}

void Transform::Changed() {
    HasChanged = true;
    OnLocalChanged();
}

void Transform::TakePlaceOf(Transform& other, bool takeLocalValues) {
    _parent = other._parent;
    _children = std::move(other._children);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly; the replaced
    // transform must not keep children it no longer owns.
    other._children.clear();
    // Where the replaced one was drawn is redrawn when this one changes.
    DisplayDamage::Replaced(other, *this);
    RaycastChanges::Mark();
    if (takeLocalValues) {
        _localPosition = other._localPosition;
        _localRotation = other._localRotation;
        _localScale = other._localScale;
    }
    for (Transform* child : _children) child->_parent = this;
    if (_parent) {
        // Replaced in its slot, not erased and appended, so the sibling order and with it the
        // drawing order stay the same.
        std::replace(_parent->_children.begin(), _parent->_children.end(), &other, this);
    } else if (Scene* scene = other.GetGameObject()._scene) {
        std::replace(scene->_roots.begin(), scene->_roots.end(), &other, this);
    }
    other._parent = nullptr;
}

Transform& Transform::Root() {
    Transform* at = this;
    while (at->_parent) at = at->_parent;
    return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* at = this; at; at = at->_parent) {
        if (at == &ancestor) return true;
    }
    return false;
}

int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = nullptr;
    if (_parent) {
        siblings = &_parent->_children;
    } else if (GetGameObject()._scene) {
        siblings = &GetGameObject()._scene->_roots;
    }
    if (!siblings) return 0;
    auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>* siblings = nullptr;
    if (_parent) {
        siblings = &_parent->_children;
    } else if (GetGameObject()._scene) {
        siblings = &GetGameObject()._scene->_roots;
    }
    if (!siblings) return;
    const auto before = std::find(siblings->begin(), siblings->end(), this) - siblings->begin();
    std::erase(*siblings, this);
    // Clamped after the erase, so the largest index is the end of the shortened list. With A, B,
    // C, moving A to 5 clamps to 2 and gives B, C, A; SetAsLastSibling relies on this.
    index = std::clamp(index, 0, static_cast<int>(siblings->size()));
    siblings->insert(siblings->begin() + index, this);
    // Siblings draw in order; the order of roots is the order of their canvases.
    if (before != index) {
        RaycastChanges::Mark();
        if (_parent) DisplayDamage::Changed(*_parent);
        else DisplayChanges::Mark();
    }
    if (_parent) Notify(*_parent, [](Component& c) { c.OnTransformChildrenChanged(); });
}

Transform* Transform::Find(std::string_view path) const {
    // Also ends a path with a trailing slash: "A/" finds the same child as "A".
    if (path.empty()) return const_cast<Transform*>(this);
    const size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (Transform* child : _children) {
        if (child->GetGameObject().Name() != first) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name, so a dead end under one goes on to the next.
        if (Transform* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    // IsChildOf counts the transform itself, so this refuses self-parenting as well as a cycle.
    if (parent && parent->IsChildOf(*this)) {
        PlatformLog::Error("Transform: cannot parent " + GetGameObject().Name() + " under its own descendant");
        return;
    }
    // Read before any link changes, since these values are computed through the old parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();
    GameObject& object = GetGameObject();
    Transform* oldParent = _parent;

    if (_parent) {
        std::erase(_parent->_children, this);
    } else if (object._scene) {
        object._scene->RemoveRoot(*this);
    }
    _parent = parent;
    // Without a new parent the object stays in its own scene and becomes one of its roots.
    Scene* scene = parent ? parent->GetGameObject()._scene : object._scene;
    if (parent) {
        parent->_children.push_back(this);
    } else if (scene) {
        scene->AddRoot(*this);
    }
    if (scene != object._scene) {
        // Every object below holds its own scene pointer, so the whole subtree is updated.
        ForEachInSubtree(*this, [scene](Transform& t) { t.GetGameObject()._scene = scene; });
    }
    if (worldPositionStays) {
        // Example without rotation: world x 14 under a parent at x 10 with scale 2 becomes local x
        // 2. When the world position need not stay, the local values are kept and the object may
        // jump.
        _localPosition = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
        _localRotation = parent ? Quaternion::Inverse(parent->Rotation()) * worldRotation : worldRotation;
        _localScale = parent ? SafeDivide(worldScale, parent->LossyScale()) : worldScale;
    }
    DisplayDamage::Changed(*this);
    RaycastChanges::Mark();
    Changed();

    if (oldParent) Notify(*oldParent, [](Component& c) { c.OnTransformChildrenChanged(); });
    if (parent) Notify(*parent, [](Component& c) { c.OnTransformChildrenChanged(); });
    Notify(*this, [](Component& c) { c.OnTransformParentChanged(); });
    // Runs once the links and scene pointers are settled, because whether the object is active can
    // depend on its new parents.
    object.GetEngine().RefreshActivation(object);
}

void Transform::SetLocalPosition(Vector3 position) {
    if (position != _localPosition) Moved();
    _localPosition = position;
    Changed();
}

void Transform::SetLocalRotation(Quaternion rotation) {
    // Normalized before the comparison, so a scaled version of the stored rotation is not taken
    // for a move merely because of its length.
    rotation = rotation.Normalized();
    if (rotation != _localRotation) Moved();
    _localRotation = rotation;
    Changed();
}

void Transform::SetLocalScale(Vector3 scale) {
    if (scale != _localScale) Moved();
    _localScale = scale;
    Changed();
}

void Transform::SetLocalPositionAndRotation(Vector3 position, Quaternion rotation) {
    rotation = rotation.Normalized();
    // Both values are compared together, so a joint change is reported once, not once per setter.
    if (position != _localPosition || rotation != _localRotation) Moved();
    _localPosition = position;
    _localRotation = rotation;
    Changed();
}

Vector3 Transform::Position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return _parent ? _parent->Rotation() * _localRotation : _localRotation; }

void Transform::SetRotation(Quaternion rotation) {
    SetLocalRotation(_parent ? Quaternion::Inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::LossyScale() const {
    return _parent ? Vector3::Scale(_parent->LossyScale(), _localScale) : _localScale;
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    // Scale, then rotation, then position: with no rotation, position 10 and scale 2, point 3
    // becomes 16. The parents then apply theirs, innermost first.
    const Vector3 inParent = _localPosition + _localRotation * Vector3::Scale(_localScale, point);
    return _parent ? _parent->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes the levels in the opposite order, outermost parent first. The example above runs back
    // as (16 - 10) / 2 = 3.
    const Vector3 inParent = _parent ? _parent->InverseTransformPoint(point) : point;
    return SafeDivide(Quaternion::Inverse(_localRotation) * (inParent - _localPosition), _localScale);
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    const Vector3 inParent = _localRotation * Vector3::Scale(_localScale, vector);
    return _parent ? _parent->TransformVector(inParent) : inParent;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    const Vector3 inParent = _parent ? _parent->InverseTransformVector(vector) : vector;
    return SafeDivide(Quaternion::Inverse(_localRotation) * inParent, _localScale);
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
    // The local case turns the delta but does not scale it, so moving by 1 covers one world unit
    // even on a scaled object.
    SetPosition(Position() + (worldSpace ? delta : TransformDirection(delta)));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    if (worldSpace) {
        // Multiplying on the left turns about the world axes; on the right, as below, about the
        // object's own axes.
        SetRotation(turn * Rotation());
    } else {
        SetLocalRotation(_localRotation * turn);
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 forward = worldPosition - Position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (forward.SqrMagnitude() > 0.0f) SetRotation(Quaternion::LookRotation(forward, worldUp));
}

}  // namespace VMR::Platform
