#include "platform/ui/LayoutUtility.h"

#include <algorithm>
#include <limits>

#include "platform/engine/ComponentCast.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Platform {

namespace {

// The highest priority with an opinion (a value not below zero) wins; among equals, the largest value.
struct Pick {
    float Value = 0.0f;
    int Priority = std::numeric_limits<int>::min();
    void Offer(int priority, float candidate) {
        if (candidate < 0.0f) return;
        if (priority > Priority) {
            Value = candidate;
            Priority = priority;
        } else if (candidate > Value) {
            Value = candidate;
        }
    }
};

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    Pick pick{defaultValue};
    // Layout asks this of every child of every controller each frame: read in place, without a list.
    for (const auto& component : rect.GetGameObject().Components()) {
        const auto* element = ComponentCast<const ILayoutElement>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const int priority = element->LayoutPriority();
        if (priority >= pick.Priority) pick.Offer(priority, property(*element));
    }
    return pick.Value;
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

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    // Layout groups and the controllers' change marks ask all three of every child each pass: one walk
    // casts and checks each element once, where the getters walk four times (preferred reads min too).
    Pick min;
    Pick preferred;
    Pick flexible;
    for (const auto& component : rect.GetGameObject().Components()) {
        const auto* element = ComponentCast<const ILayoutElement>(component.get());
        if (!element || !component->IsActiveAndEnabled()) continue;
        const int priority = element->LayoutPriority();
        if (priority >= min.Priority) min.Offer(priority, axis == 0 ? element->MinWidth() : element->MinHeight());
        if (priority >= preferred.Priority) {
            preferred.Offer(priority, axis == 0 ? element->PreferredWidth() : element->PreferredHeight());
        }
        if (priority >= flexible.Priority) {
            flexible.Offer(priority, axis == 0 ? element->FlexibleWidth() : element->FlexibleHeight());
        }
    }
    return {min.Value, std::max(min.Value, preferred.Value), flexible.Value};
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    for (const auto& component : rect.GetGameObject().Components()) {
        const auto* ignorer = ComponentCast<const ILayoutIgnorer>(component.get());
        if (ignorer && component->IsActiveAndEnabled() && ignorer->IgnoreLayout()) return true;
    }
    return false;
}

}  // namespace VMR::Platform
