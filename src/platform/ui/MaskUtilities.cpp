/*
 * Combines the masks above an object into one screen rectangle and tests whether anything of the
 * object is left inside it. The walk goes up the parents and narrows the clip at each active mask,
 * using the camera of the object's canvas so that all rectangles are in the same screen space.
 */
#include "platform/ui/MaskUtilities.h"

#include <algorithm>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

namespace VMR::Platform {

Rect MaskUtilities::Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.XMin(), b.XMin());
    const float yMin = std::max(a.YMin(), b.YMin());
    const float xMax = std::min(a.XMax(), b.XMax());
    const float yMax = std::min(a.YMax(), b.YMax());
    // Rectangles that are apart or only touch give zero area, never a negative size. Spans 0 to
    // 100 and 60 to 150 keep 60 to 100, a width of 40.
    if (xMax <= xMin || yMax <= yMin) return Rect(xMin, yMin, 0.0f, 0.0f);
    return Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

std::optional<Rect> MaskUtilities::ScreenClipRect(const Transform& transform, const Camera* camera) {
    // Empty means no mask was found, which differs from a clip of zero area that hides everything.
    std::optional<Rect> clip;
    auto keep = [&clip](const Rect& rect) { clip = clip ? Intersect(*clip, rect) : rect; };
    // Starts at the parent, so a mask does not clip its own object.
    for (const Transform* at = transform.Parent(); at; at = at->Parent()) {
        bool continueUp = true;
        for (const auto& component : at->GetGameObject().Components()) {
            if (auto* canvas = ComponentCast<const Canvas>(component.get());
                canvas && canvas->IsActiveAndEnabled() && canvas->OverrideSorting()) {
                // Only a flag, because masks on the canvas's own object still count, wherever they
                // stand in its component list.
                continueUp = false;
            }
            if (auto* rectMask = ComponentCast<const RectMask2D>(component.get());
                rectMask && rectMask->IsActiveAndEnabled()) {
                keep(rectMask->ScreenClipRect(camera));
            }
            if (auto* mask = ComponentCast<const Mask>(component.get()); mask && mask->MaskEnabled()) {
                keep(mask->ScreenClipRect(camera));
            }
        }
        if (!continueUp) break;
    }
    return clip;
}

const Camera* MaskUtilities::CameraFor(const Transform& transform) {
    const Canvas* canvas = transform.GetGameObject().GetComponentInParent<Canvas>();
    return canvas ? canvas->EventCamera() : nullptr;
}

bool MaskUtilities::IsFullyClipped(const RectTransform& rect) {
    const Camera* camera = CameraFor(rect);
    const std::optional<Rect> clip = ScreenClipRect(rect, camera);
    if (!clip) return false;
    const Rect own = RectTransformUtility::ScreenRect(rect, camera);
    if (own.width <= 0.0f || own.height <= 0.0f) {
        // An element without area (a bare holder) is kept when its point lies within the clip.
        return own.XMin() < clip->XMin() || own.XMax() > clip->XMax() || own.YMin() < clip->YMin() ||
               own.YMax() > clip->YMax() || clip->width <= 0.0f || clip->height <= 0.0f;
    }
    // An element that merely touches the clip's edge has no area left and counts as clipped.
    const Rect kept = Intersect(*clip, own);
    return kept.width <= 0.0f || kept.height <= 0.0f;
}

}  // namespace VMR::Platform
