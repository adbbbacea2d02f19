/*
 * Measures UI rectangles in screen coordinates and fits them to the screen. World corners are
 * projected through a camera or, when there is none, used as they stand. The stretching method
 * picks its camera first, sets a height from one measurement, then measures the moved corners
 * again to correct it, so its steps depend on their order.
 */
#include "utils/extensions/RectTransformExtensions.h"

#include <cmath>

#include "platform/app/Screen.h"
#include "platform/core/PlatformLog.h"
#include "platform/ui/RectTransformUtility.h"

namespace VMR::Core::Utils::Extensions {

namespace {
Platform::Vector2 ToScreen(const Platform::Camera* camera, Platform::Vector3 world) {
    if (!camera) return {world.x, world.y};
    const auto screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}
}  // namespace

// Two opposite corners are enough for an unrotated rectangle: (100, 50) and (300, 150) give x 100,
// y 50, width 200, height 100. With a rotated one the width or height can come out negative.
Platform::Rect RectTransformExtensions::GetScreenRect(const RectTransform& rt, const Platform::Camera* camera) {
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = rt.GetWorldCorners();
    const auto bottomLeft = ToScreen(camera, corners[0]);
    const auto topRight = ToScreen(camera, corners[2]);
    return {bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y};
}

void RectTransformExtensions::SetSafe(Platform::AspectRatioFitter& target) {
    const auto safe = Platform::Screen::SafeArea();
    if (auto* rect = RectTransform::Of(&target.GetTransform())) {
        rect->SetPivot({0.5f, 0.0f});
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, safe.y});
    }
    // A safe area without height would divide by zero, so the fitter then keeps its ratio.
    if (safe.height != 0.0f) target.SetAspectRatio(safe.width / safe.height);
}

void RectTransformExtensions::StretchToScreenBottom(RectTransform* rt, const Platform::Canvas* canvas, float margin,
                                                    const Platform::Camera* camera) {
    if (!rt || !canvas) {
        Platform::PlatformLog::Error("RectTransform ou Canvas invalide");
        return;
    }
    using Platform::RenderMode;
    switch (canvas->GetRenderMode()) {
        case RenderMode::ScreenSpaceCamera: camera = camera ? camera : canvas->WorldCamera(); break;
        case RenderMode::WorldSpace: camera = camera ? camera : Platform::Camera::Main(); break;
        // Overlay corners are already screen coordinates, so even a camera passed by the caller is
        // dropped here.
        case RenderMode::ScreenSpaceOverlay: camera = nullptr; break;
    }
    auto corners = rt->GetWorldCorners();
    const auto rightMiddle = (corners[2] + corners[3]) * 0.5f;
    const auto p = Platform::RectTransformUtility::WorldToScreenPoint(camera, rightMiddle);
    Platform::Vector2 a;
    Platform::Vector2 b;
    // Both points go into the parent's space, so that their distance is in the parent's units and
    // not in pixels.
    if (const auto* parent = RectTransform::Of(rt->Parent())) {
        Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, p, camera, a);
        Platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {p.x, margin}, camera, b);
    } else {
        a = p;
        b = {p.x, margin};
    }
    const auto anchored = rt->AnchoredPosition();
    rt->SetPivot({rt->Pivot().x, 1.0f});
    rt->SetSizeDelta({rt->SizeDelta().x, std::fabs(a.y - b.y)});
    rt->SetAnchoredPosition(anchored);
    corners = rt->GetWorldCorners();
    const float bottom = Platform::RectTransformUtility::WorldToScreenPoint(camera, corners[0]).y;
    const float top = Platform::RectTransformUtility::WorldToScreenPoint(camera, corners[1]).y;
    if (bottom <= margin + 1.0f && top <= margin + 1.0f) return;
    const float scale = canvas->ScaleFactor();
    // The gap is in screen pixels and the size in canvas units: bottom 60, margin 20 and scale 2
    // add 20 units.
    rt->SetSizeDelta({rt->SizeDelta().x, rt->SizeDelta().y + (bottom - margin) / (scale != 0.0f ? scale : 1.0f)});
}

}  // namespace VMR::Core::Utils::Extensions
