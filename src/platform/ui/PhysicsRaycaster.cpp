/*
 * Casts a ray from the camera on the same object through the pointer and appends a RaycastResult
 * for each collider hit to the caller's list, leaving earlier entries in place.
 */
#include "platform/ui/PhysicsRaycaster.h"

#include "platform/engine/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace VMR::Platform {

Camera* PhysicsRaycaster::EventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    Camera* camera = EventCamera();
    if (!camera || !camera->IsActiveAndEnabled()) return;
    const Ray ray = camera->ScreenPointToRay(Vector3(eventData.Position.x, eventData.Position.y, 0.0f));
    // The ray reaches as far as the planes are apart: near 1 and far 500 give 499.
    const float distance = camera->FarClipPlane - camera->NearClipPlane;
    // A layer has to be in both masks to be hit.
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray, distance, _eventMask & camera->CullingMask);
    // Cutting the tail keeps the hits listed first; a limit of zero or less keeps them all.
    if (_maxRayIntersections > 0 && static_cast<int>(hits.size()) > _maxRayIntersections) {
        hits.resize(static_cast<size_t>(_maxRayIntersections));
    }
    for (const RaycastHit& hit : hits) {
        if (!hit.collider) continue;
        RaycastResult result;
        result.Target = Handle<GameObject>(&hit.collider->GetGameObject());
        result.Module = Handle<BaseRaycaster>(this);
        result.Distance = hit.distance;
        result.FromPhysics = true;
        result.CameraDepth = camera->Depth;
        result.WorldPosition = hit.point;
        result.WorldNormal = -ray.direction;
        result.ScreenPosition = eventData.Position;
        results.push_back(std::move(result));
    }
}

}  // namespace VMR::Platform
