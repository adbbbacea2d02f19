#pragma once

#include "platform/math/Rect.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Utils::Extensions {

// Edges (offsets from the anchors), size and anchored position of a UI rectangle.
class RectTransformExtensions {
public:
    using RectTransform = Platform::RectTransform;

    static float GetLeft(const RectTransform& rt) { return rt.OffsetMin().x; }
    static void SetLeft(RectTransform& rt, float left) { rt.SetOffsetMin({left, rt.OffsetMin().y}); }
    static float GetRight(const RectTransform& rt) { return -rt.OffsetMax().x; }
    static void SetRight(RectTransform& rt, float right) { rt.SetOffsetMax({-right, rt.OffsetMax().y}); }
    static float GetTop(const RectTransform& rt) { return -rt.OffsetMax().y; }
    static void SetTop(RectTransform& rt, float top) { rt.SetOffsetMax({rt.OffsetMax().x, -top}); }
    static float GetBottom(const RectTransform& rt) { return rt.OffsetMin().y; }
    static void SetBottom(RectTransform& rt, float bottom) { rt.SetOffsetMin({rt.OffsetMin().x, bottom}); }
    static float GetWidth(const RectTransform& rt) { return rt.SizeDelta().x; }
    static void SetWidth(RectTransform& rt, float width) { rt.SetSizeDelta({width, rt.SizeDelta().y}); }
    static float GetHeight(const RectTransform& rt) { return rt.SizeDelta().y; }
    static void SetHeight(RectTransform& rt, float height) { rt.SetSizeDelta({rt.SizeDelta().x, height}); }
    static float GetX(const RectTransform& rt) { return rt.AnchoredPosition().x; }
    static void SetX(RectTransform& rt, float x) { rt.SetAnchoredPosition({x, rt.AnchoredPosition().y}); }
    static float GetY(const RectTransform& rt) { return rt.AnchoredPosition().y; }
    static void SetY(RectTransform& rt, float y) { rt.SetAnchoredPosition({rt.AnchoredPosition().x, y}); }
    // Without a camera the world corners are screen coordinates (a canvas drawn straight onto the screen).
    static Platform::Rect GetScreenRect(const RectTransform& rt, const Platform::Camera* camera = nullptr);
    // Fits the fitter to the screen's safe area, standing on its bottom.
    static void SetSafe(Platform::AspectRatioFitter& target);
    // Stretches the rectangle down to `margin` pixels above the screen's bottom.
    static void StretchToScreenBottom(RectTransform* rt, const Platform::Canvas* canvas, float margin = 0.0f,
                                      const Platform::Camera* camera = nullptr);
};

}  // namespace VMR::Core::Utils::Extensions
