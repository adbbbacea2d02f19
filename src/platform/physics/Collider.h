#pragma once

#include <optional>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/Bounds.h"
#include "platform/math/Ray.h"

namespace VMR::Platform {

// A shape that ray casts can hit while it is enabled on an active object.
class Collider : public Behaviour {
public:
    bool IsTrigger = false;
    // Distance along the ray to the first surface point, when the ray meets the shape within maxDistance.
    virtual std::optional<float> Intersect(const Ray& ray, float maxDistance) const = 0;
    // World-space box around the shape.
    virtual Bounds WorldBounds() const = 0;

    // Enabled colliders on active objects, in the order they were enabled.
    static const std::vector<Collider*>& Active();

protected:
    Collider() = default;
    Collider(const Collider&) = default;
    void OnEnable() override;
    void OnDisable() override;
};

class BoxCollider : public Collider {
public:
    Vector3 Center;
    Vector3 Size = Vector3::One();

    std::optional<float> Intersect(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
};

class SphereCollider : public Collider {
public:
    Vector3 Center;
    float Radius = 0.5f;

    std::optional<float> Intersect(const Ray& ray, float maxDistance) const override;
    Bounds WorldBounds() const override;
};

}  // namespace VMR::Platform
