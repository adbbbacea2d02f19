#pragma once

#include "platform/core/DisplayChanges.h"
#include "platform/math/Rect.h"
#include "platform/ui/ICanvasRaycastFilter.h"
#include "platform/ui/UIBehaviour.h"

namespace VMR::Platform {

class Camera;
class Graphic;

// Clips everything below it to the rectangle of the graphic on its own object. Without such a graphic it
// clips nothing. The graphic itself can be hidden while it still clips (a plain white viewport image).
class Mask : public UIBehaviour, public ICanvasRaycastFilter {
public:
    Mask() = default;
    Mask(const Mask&) = default;

    bool ShowMaskGraphic() const { return _showMaskGraphic; }
    void SetShowMaskGraphic(bool show) {
        _showMaskGraphic = show;
        DisplayChanges::Mark();
    }
    // The graphic that gives the shape, or null.
    Graphic* MaskGraphic() const;
    // Running, with a graphic of its own.
    bool MaskEnabled() const;

    // The rectangle kept visible, in screen pixels (camera null for an overlay canvas).
    Rect ScreenClipRect(const Camera* camera) const;

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    bool _showMaskGraphic = true;
};

}  // namespace VMR::Platform
