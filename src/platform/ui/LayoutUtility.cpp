#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {


float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    float value = defaultValue;
    int maxPriority = std::numeric_limits<int>::min();
    // Layout asks this of every child of every controller each frame: read in place, without a list.
    for (const auto& component : rect.GetGameObject().Components()) {
        const auto* element = ComponentCast<const ILayoutElement>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const int priority = element->LayoutPriority();
        if (priority < maxPriority) continue;
        const float candidate = property(*element);
        if (candidate < 0.0f) continue;
        if (priority > maxPriority) {
            value = candidate;
            maxPriority = priority;
        } else if (candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); }, 0.0f);
    return std::max(min, preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); }, 0.0f);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& component : rect.GetGameObject().Components()) {
        const auto* ignorer = ComponentCast<const ILayoutIgnorer>(component.get());
        if (ignorer && component->IsActiveAndEnabled() && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace VMR::Platform
