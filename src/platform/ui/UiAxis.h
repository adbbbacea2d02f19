#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform::UiAxis {

// Component of a vector on an axis (0 horizontal, 1 vertical): the layout and track code works per axis.
inline float At(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void Put(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
inline RectTransform* ParentRect(RectTransform* rect) {
    return rect ? RectTransform::Of(rect->Parent()) : nullptr;
}

}  // namespace VMR::Platform::UiAxis
