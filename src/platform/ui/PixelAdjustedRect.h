#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

// A graphic's rectangle as its canvas draws it. No canvas here snaps to pixels, so it is the rectangle
// itself; a pixel-perfect canvas would round its corners to whole screen pixels.
class PixelAdjustedRect {
public:
    static Rect Of(const Graphic& graphic) {
        const RectTransform* rect = graphic.GetRectTransform();
        return rect ? rect->GetRect() : Rect();
    }
};

}  // namespace VMR::Platform
