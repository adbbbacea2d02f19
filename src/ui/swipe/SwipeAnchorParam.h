#pragma once

#include "platform/math/Vector2.h"

namespace VMR::Core::Scenes::Common::Swipe::Models {

// The anchor layout of a UI rectangle.
struct SwipeAnchorParam {
    SwipeAnchorParam() = default;
    // The x of minimum and maximum first, then their y.
    SwipeAnchorParam(float anchorMinX, float anchorMaxX, float anchorMinY, float anchorMaxY, float offsetMinX,
                     float offsetMaxX, float offsetMinY, float offsetMaxY, float pivotX, float pivotY)
        : AnchorMin(anchorMinX, anchorMinY),
          AnchorMax(anchorMaxX, anchorMaxY),
          OffsetMin(offsetMinX, offsetMinY),
          OffsetMax(offsetMaxX, offsetMaxY),
          Pivot(pivotX, pivotY) {}

    Platform::Vector2 AnchorMin;
    Platform::Vector2 AnchorMax;
    Platform::Vector2 OffsetMin;
    Platform::Vector2 OffsetMax;
    Platform::Vector2 Pivot;

    bool operator==(const SwipeAnchorParam&) const = default;
};

}  // namespace VMR::Core::Scenes::Common::Swipe::Models
