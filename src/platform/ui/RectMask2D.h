#pragma once

#include "platform/math/Rect.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

class Camera;

// Clips everything below it to its own rectangle, drawn or hit. Needs no graphic of its own.
class RectMask2D : public UIBehaviour, public ICanvasRaycastFilter {
public:
    RectMask2D() = default;
    RectMask2D(const RectMask2D&) = default;

    // The rectangle kept visible, in screen pixels (camera null for an overlay canvas).
    Rect ScreenClipRect(const Camera* camera) const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

}  // namespace VMR::Platform
