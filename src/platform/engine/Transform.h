#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {

// Position, rotation and scale of a game object, and its place in the tree (parent, ordered children).
// World values compose the parents' transforms; setters of world values solve for the local ones.
class Transform : public Component {
public:
    Transform() = default;
    // A copy keeps the local values, never the place in a tree.
    Transform(const Transform& other);
    ~Transform() override;

    Transform* Parent() const { return _parent; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    void SetParent(Transform& parent, bool worldPositionStays = true) { SetParent(&parent, worldPositionStays); }
    Transform& Root();
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Transform& GetChild(int index) const { return *_children.at(static_cast<size_t>(index)); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // A descendant by names separated by '/', relative to this transform.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    Vector3 LocalEulerAngles() const { return _localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The scale in world space, as far as a product of per-axis scales can express it.
    Vector3 LossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void SetLocalPositionAndRotation(Vector3 position, Quaternion rotation);

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }
    void SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }

    // Local point to world point (position, rotation and scale of every level).
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    // Rotation only.
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const {
        return Quaternion::Inverse(Rotation()) * direction;
    }
    // Rotation and scale, no position.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 delta, bool worldSpace = false);
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());

    // Raised whenever a local value changes (rect layouts and renderers use it to know they are stale).
    bool HasChanged = false;

    // Set by the rect transform alone: placing and laying out ask it of every parent and child, where a
    // cast would look the type up each time.
    bool IsRect() const { return _isRect; }

protected:
    struct RectKind {};
    explicit Transform(RectKind) : _isRect(true) {}
    Transform(const Transform& other, RectKind) : Transform(other) { _isRect = true; }

    virtual void OnLocalChanged() {}

private:
    friend class Engine;
    friend class GameObject;
    void Changed();
    // A local position, rotation or scale took a new value: drawn and hit elsewhere.
    void Moved();
    // Takes over another transform's place in the tree (a rect transform replacing a plain one).
    void TakePlaceOf(Transform& other, bool takeLocalValues);

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Quaternion _localRotation = Quaternion::Identity();
    Vector3 _localScale = Vector3::One();
    // Never copied from another transform: a plain copy of a rect one is plain.
    bool _isRect = false;
};

}  // namespace VMR::Platform
