/*
 * Keeps the list of enabled colliders and intersects rays with boxes and spheres. OnEnable and
 * OnDisable maintain the list that ray casts walk. Both shapes return a world-space distance, or
 * nothing for a miss, a hit beyond maxDistance or a ray that starts inside.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace VMR::Platform {

namespace {
// Created on first use, so it does not depend on the initialization order of other sources. The
// pointers do not own the colliders.
std::vector<Collider*>& Registry() {
    static std::vector<Collider*> colliders;
    return colliders;
}
}  // namespace

// This is the live list: enabling or disabling a collider while looping over it invalidates the
// iterators.
const std::vector<Collider*>& Collider::Active() { return Registry(); }

void Collider::OnEnable() { Registry().push_back(this); }

void Collider::OnDisable() { std::erase(Registry(), this); }

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
    // Slab test in the box's own space, where it is axis-aligned; distances go back through world space.
    const Transform& transform = GetTransform();
    const Vector3 origin = transform.InverseTransformPoint(ray.origin) - Center;
    const Vector3 direction = transform.InverseTransformVector(ray.direction);
    const Vector3 half = Size * 0.5f;
    float nearT = -std::numeric_limits<float>::infinity();
    float farT = std::numeric_limits<float>::infinity();
    // Each axis narrows the stretch of the ray inside the box. For an unscaled unit box at the
    // origin and a ray from (0, 0, -5) along +z, z gives 4.5 to 5.5, so the hit is at 4.5.
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis];
        const float d = direction[axis];
        const float h = std::abs(half[axis]);
        // A ray parallel to these faces would divide by about zero; it either misses outright or
        // is not limited by this axis.
        if (std::abs(d) < 1e-9f) {
            if (o < -h || o > h) return std::nullopt;
            continue;
        }
        float t1 = (-h - o) / d;
        float t2 = (h - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        nearT = std::max(nearT, t1);
        farT = std::min(farT, t2);
        if (nearT > farT) return std::nullopt;
    }
    if (farT < 0.0f) return std::nullopt;
    // A ray starting inside the box does not hit it, as with the engine's casts.
    if (nearT < 0.0f) return std::nullopt;
    const Vector3 localHit = origin + direction * nearT + Center;
    // Measured between world points, because under scaling a local length is not a world length.
    const float distance = Vector3::Distance(transform.TransformPoint(localHit), ray.origin);
    if (distance > maxDistance) return std::nullopt;
    return distance;
}

Bounds BoxCollider::WorldBounds() const {
    const Transform& transform = GetTransform();
    Bounds bounds(transform.TransformPoint(Center), Vector3::Zero());
    const Vector3 half = Size * 0.5f;
    for (int corner = 0; corner < 8; ++corner) {
        // Bits 0, 1 and 2 of corner pick the side on x, y and z: corner 5 is +x, -y, +z.
        const Vector3 local(Center.x + ((corner & 1) ? half.x : -half.x), Center.y + ((corner & 2) ? half.y : -half.y),
                            Center.z + ((corner & 4) ? half.z : -half.z));
        bounds.Encapsulate(transform.TransformPoint(local));
    }
    return bounds;
}

namespace {
// The largest axis scale counts, so the shape stays a sphere: radius 0.5 at scale (1, 2, 3)
// becomes 1.5.
float WorldRadius(const Transform& transform, float radius) {
    const Vector3 scale = transform.LossyScale();
    return std::abs(radius) * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
}
}  // namespace

std::optional<float> SphereCollider::Intersect(const Ray& ray, float maxDistance) const {
    const Vector3 center = GetTransform().TransformPoint(Center);
    const float radius = WorldRadius(GetTransform(), Radius);
    const Vector3 toOrigin = ray.origin - center;
    const float b = Vector3::Dot(toOrigin, ray.direction);
    const float c = toOrigin.SqrMagnitude() - radius * radius;
    if (c <= 0.0f) return std::nullopt;  // starts inside
    // The quadratic is reduced for a unit-length direction. From (0, 0, -5) along +z at radius 0.5
    // around the origin, b is -5, c is 24.75 and the discriminant 0.25, so t is 4.5.
    const float discriminant = b * b - c;
    if (discriminant < 0.0f) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    if (t < 0.0f || t > maxDistance) return std::nullopt;
    return t;
}

Bounds SphereCollider::WorldBounds() const {
    const float radius = WorldRadius(GetTransform(), Radius);
    return Bounds(GetTransform().TransformPoint(Center), Vector3::One() * (radius * 2.0f));
}

}  // namespace VMR::Platform
