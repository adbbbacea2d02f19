#pragma once

#include "platform/physics/LayerMask.h"
#include "platform/ui/BaseRaycaster.h"

namespace VMR::Platform {

// On a camera: hits the colliders under the pointer, nearest first, so 3D objects take the same
// notifications as UI. Its hits rank below every UI hit, so they count only where no UI covers the
// pointer.
class PhysicsRaycaster : public BaseRaycaster {
public:
    PhysicsRaycaster() = default;
    PhysicsRaycaster(const PhysicsRaycaster&) = default;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* EventCamera() const override;
    int EventMask() const { return _eventMask; }
    void SetEventMask(int mask) { _eventMask = mask; }
    // 0 means every hit.
    int MaxRayIntersections() const { return _maxRayIntersections; }
    void SetMaxRayIntersections(int count) { _maxRayIntersections = count; }

private:
    int _eventMask = LayerMask::DefaultRaycastLayers;
    int _maxRayIntersections = 0;
};

}  // namespace VMR::Platform
