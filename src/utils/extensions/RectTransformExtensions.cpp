#include "utils/extensions/RectTransformExtensions.h"

namespace VMR::Core::Utils::Extensions {

Platform::Rect RectTransformExtensions::GetScreenRect(const RectTransform& rt) {
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto corners = rt.GetWorldCorners();
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

}  // namespace VMR::Core::Utils::Extensions
