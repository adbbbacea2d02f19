/*
 * Projects the corners of a rectangle to the screen and keeps the extremes of their y, so the
 * result also holds for a rotated or flipped rectangle whose corner order says nothing about which
 * is highest.
 */
#include "utils/RectTransformUtils.h"

#include <algorithm>

#include "platform/ui/RectTransformUtility.h"

namespace VMR::Core::Utils {

void RectTransformUtils::GetTopAndBottomYInScreenSpace(const Platform::RectTransform& rt, float& topY, float& bottomY,
                                                       const Platform::Camera* camera) {
    if (!camera) camera = Platform::Camera::Main();
    const auto corners = rt.GetWorldCorners();
    topY = Platform::RectTransformUtility::WorldToScreenPoint(camera, corners[0]).y;
    // Both results start from a real corner, not from zero, which would distort a rectangle lying
    // wholly above or below y = 0.
    bottomY = topY;
    for (const auto& corner : corners) {
        const float y = Platform::RectTransformUtility::WorldToScreenPoint(camera, corner).y;
        topY = std::max(topY, y);
        bottomY = std::min(bottomY, y);
    }
}

}  // namespace VMR::Core::Utils
