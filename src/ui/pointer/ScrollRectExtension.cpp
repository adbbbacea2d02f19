/*
 * Computes a content position for showing a given child by negating the sum of two local
 * positions.
 */
#include "ui/pointer/ScrollRectExtension.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace VMR::Core::UI {

Platform::Vector2 ScrollRectExtension::GetSnapToPositionToBringChildIntoView(Platform::ScrollRect& scroll,
                                                                             const Platform::RectTransform& child) {
    // Runs first so that pending layout is in the positions read below.
    Platform::Canvas::ForceUpdateCanvases();
    const Platform::Vector3 viewport = scroll.ViewRect().LocalPosition();
    const Platform::Vector3 local = child.LocalPosition();
    return {-(viewport.x + local.x), -(viewport.y + local.y)};
}

}  // namespace VMR::Core::UI
