/*
 * Converts between screen points and a rectangle's plane, and mirrors layouts. The local
 * conversion and the hit test both build on the world one: a screen point becomes a ray, the ray
 * meets the plane, and the meeting point is taken into local space. When that fails the output
 * argument is left untouched, so callers must check the result or set a value beforehand.
 */
#include "platform/ui/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPlatform.h"

namespace VMR::Platform {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Ray ray = UiPlatform::ScreenPointToRay(camera, screenPoint);
    const Vector3 normal = rect.Rotation() * Vector3::Back();
    const float denominator = Vector3::Dot(ray.direction, normal);
    // A ray almost parallel to the plane has no usable meeting point, and dividing would give a
    // huge or infinite distance.
    if (std::abs(denominator) < 1e-6f) return false;
    const float distance = Vector3::Dot(rect.Position() - ray.origin, normal) / denominator;
    // The plane lies behind the ray's origin.
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // A rect scaled to nothing (a widget shrunk away) covers no point; its inverse would take every screen
    // point to its own pivot and so inside it.
    const Vector3 scale = rect.LossyScale();
    if (std::abs(scale.x) < 1e-6f || std::abs(scale.y) < 1e-6f) return false;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    return rect.GetRect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 worldPoint) {
    const Vector3 screen = UiPlatform::WorldToScreenPoint(camera, worldPoint);
    return {screen.x, screen.y};
}

Rect RectTransformUtility::ScreenRect(const RectTransform& rect, const Camera* camera) {
    // Works from all four corners, so a rotated rectangle gets a box larger than itself: a square
    // of 100 turned by 45 degrees on an overlay gives about 141 by 141.
    const auto corners = rect.GetWorldCorners();
    Vector2 min = WorldToScreenPoint(camera, corners[0]);
    Vector2 max = min;
    for (const Vector3& corner : corners) {
        const Vector2 point = WorldToScreenPoint(camera, corner);
        min = {std::min(min.x, point.x), std::min(min.y, point.y)};
        max = {std::max(max.x, point.x), std::max(max.y, point.y)};
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void RectTransformUtility::FlipLayoutOnAxis(RectTransform& rect, int axis, bool keepPositioning, bool recursive) {
    const auto component = [axis](Vector2& value) -> float& { return axis == 0 ? value.x : value.y; };
    if (recursive) {
        // Children always have their pivot and position mirrored too; keepPositioning holds for
        // the outermost rectangle only.
        for (int i = 0; i < rect.ChildCount(); ++i)
            if (auto* child = RectTransform::Of(&rect.GetChild(i))) FlipLayoutOnAxis(*child, axis, false, true);
    }
    if (!keepPositioning) {
        Vector2 pivot = rect.Pivot();
        // A pivot of 0.2 becomes 0.8, and below an anchored position of 30 becomes -30.
        component(pivot) = 1.0f - component(pivot);
        rect.SetPivot(pivot);
        Vector2 position = rect.AnchoredPosition();
        component(position) = -component(position);
        rect.SetAnchoredPosition(position);
    }
    Vector2 min = rect.AnchorMin();
    Vector2 max = rect.AnchorMax();
    // The mirrored anchors swap roles, which keeps the lower one below the upper: 0.1 and 0.4
    // become 0.6 and 0.9. The old minimum is saved because the next line overwrites it.
    const float oldMin = component(min);
    component(min) = 1.0f - component(max);
    component(max) = 1.0f - oldMin;
    rect.SetAnchors(min, max);
}

}  // namespace VMR::Platform
