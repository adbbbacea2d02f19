#pragma once

#include "platform/math/Vector2.h"

namespace VMR::Platform {

class Camera;

// A component on a graphic or above it that can refuse a ray cast at a screen point (masks, alpha
// hit tests, canvas groups that let rays through). Its answer may follow the tree, the rects and drawn
// state; a setting of its own that changes it without a display mark marks RaycastChanges.
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace VMR::Platform
