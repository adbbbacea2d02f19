#pragma once

#include <functional>

namespace VMR::Platform {

class ILayoutElement;
class RectTransform;

// Reads the layout sizes of a rectangle from its active layout elements: the element with the highest
// priority that has an opinion wins (the largest value among equals).
class LayoutUtility {
public:
    struct Sizes {
        float Min = 0.0f;
        float Preferred = 0.0f;
        float Flexible = 0.0f;
        bool operator==(const Sizes&) const = default;
    };
    // The three sizes of an axis, each as its own getter reads it, from one walk over the elements.
    static Sizes GetSizes(const RectTransform& rect, int axis);
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }
    static float GetLayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
    // True when the rectangle's object asks groups to skip it.
    static bool IgnoresLayout(const RectTransform& rect);
};

}  // namespace VMR::Platform
