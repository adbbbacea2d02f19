/*
 * Answers which screen area the mask's own rectangle keeps and whether a screen point passes it;
 * without a rect transform the area is empty and every point passes.
 */
#include "platform/ui/RectMask2D.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VMR::Platform {

Rect RectMask2D::ScreenClipRect(const Camera* camera) const {
    const RectTransform* rect = GetRectTransform();
    return rect ? RectTransformUtility::ScreenRect(*rect, camera) : Rect();
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = GetRectTransform();
    return !rect || RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, eventCamera);
}

}  // namespace VMR::Platform
