#pragma once

#include "platform/math/Vector2.h"

namespace VMR::Platform {

class Camera;

// A component on a graphic or above it that can refuse a ray cast at a screen point (masks, alpha
// hit tests, canvas groups that let rays through).
class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace VMR::Platform
