#pragma once

#include <optional>

#include "platform/math/Rect.h"

namespace VMR::Platform {

class Camera;
class RectTransform;
class Transform;

// What the masks above an element leave of it. The drawing and the tree query read the same answer as
// the hit test (every running mask above, nested ones intersecting, up to a canvas that sorts on its own).
class MaskUtilities {
public:
    // The screen rectangle the masks above `transform` (its ancestors, not the object itself) keep
    // visible; empty when no mask clips it. An empty rectangle of zero size means clipped away entirely.
    static std::optional<Rect> ScreenClipRect(const Transform& transform, const Camera* camera);
    // The camera a canvas element is seen through: null for an overlay canvas.
    static const Camera* CameraFor(const Transform& transform);
    // True when the element's rectangle lies wholly outside what its masks keep.
    static bool IsFullyClipped(const RectTransform& rect);
    static Rect Intersect(const Rect& a, const Rect& b);
};

}  // namespace VMR::Platform
