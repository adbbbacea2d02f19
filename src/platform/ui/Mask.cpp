/*
 * Decides whether a mask is in force and which screen rectangle it keeps, taken from its own
 * rectangle and not from the pixels of its graphic.
 */
#include "platform/ui/Mask.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VMR::Platform {

Graphic* Mask::MaskGraphic() const { return GetGameObject().GetComponent<Graphic>(); }

bool Mask::MaskEnabled() const {
    const Graphic* graphic = MaskGraphic();
    return IsActiveAndEnabled() && graphic && graphic->IsActiveAndEnabled() && GetRectTransform();
}

Rect Mask::ScreenClipRect(const Camera* camera) const {
    const RectTransform* rect = GetRectTransform();
    return rect ? RectTransformUtility::ScreenRect(*rect, camera) : Rect();
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    // A mask that is not in force blocks no raycast. The check also covers a missing rectangle, so
    // the dereference below has one.
    if (!MaskEnabled()) return true;
    return RectTransformUtility::RectangleContainsScreenPoint(*GetRectTransform(), screenPoint, eventCamera);
}

}  // namespace VMR::Platform
