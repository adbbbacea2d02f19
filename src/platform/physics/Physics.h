#pragma once

#include <limits>
#include <vector>

#include "platform/math/Ray.h"
#include "platform/physics/LayerMask.h"

namespace VMR::Platform {

class Collider;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    float distance = 0.0f;
    Transform* transform = nullptr;
};

// Ray casts against the enabled colliders on active objects.
class Physics {
public:
    static constexpr float MaxDistance = std::numeric_limits<float>::infinity();

    // The nearest hit on a layer of the mask. Trigger colliders are hit only when asked.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = MaxDistance,
                        int layerMask = LayerMask::DefaultRaycastLayers, bool hitTriggers = true);
    static bool Raycast(const Ray& ray, float maxDistance = MaxDistance, int layerMask = LayerMask::DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = MaxDistance,
                                              int layerMask = LayerMask::DefaultRaycastLayers, bool hitTriggers = true);
};

}  // namespace VMR::Platform
