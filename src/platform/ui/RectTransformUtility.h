#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {

class Camera;
class RectTransform;

// Screen and rectangle conversions. A null camera means a screen-space overlay, where world units are
// screen pixels.
class RectTransformUtility {
public:
    // The point of the rectangle's plane under a screen point, in the rectangle's local space; false when
    // the ray through the point misses the plane.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector2& localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                   Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera = nullptr);
    static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);
    // The screen-space bounding box of the rectangle's corners.
    static Rect ScreenRect(const RectTransform& rect, const Camera* camera = nullptr);
    // Mirrors the rectangle's layout on one axis (0 horizontal, 1 vertical): its anchors, and unless the
    // positioning is kept, its pivot and anchored position; recursive, its rect children's too.
    static void FlipLayoutOnAxis(RectTransform& rect, int axis, bool keepPositioning, bool recursive);
};

}  // namespace VMR::Platform
