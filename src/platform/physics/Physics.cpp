/*
 * Casts rays by testing each enabled collider in turn, with no spatial index. RaycastAll filters,
 * intersects and sorts; both Raycast forms build on it and therefore cost as much.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/physics/Collider.h"

namespace VMR::Platform {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits;
    // A zero direction points nowhere, so it hits nothing.
    if (ray.direction.SqrMagnitude() == 0.0f) return hits;
    for (Collider* collider : Collider::Active()) {
        if (collider->IsTrigger && !hitTriggers) continue;
        if (!LayerMask::Contains(layerMask, collider->GetGameObject().Layer())) continue;
        if (auto distance = collider->Intersect(ray, maxDistance)) {
            // The hit keeps plain pointers, valid only while the collider and its transform exist.
            hits.push_back(RaycastHit{collider, ray.GetPoint(*distance), *distance, &collider->GetTransform()});
        }
    }
    // Stable, so hits at equal distance stay in the order the colliders were enabled.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// On a miss, hit is left unchanged.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, bool hitTriggers) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

}  // namespace VMR::Platform
