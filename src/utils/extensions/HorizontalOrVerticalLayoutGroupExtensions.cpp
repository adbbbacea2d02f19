/*
 * Measures one template rectangle and derives from it the extent of a row, a column or a whole
 * vertical list. Spacing is added only along the axis on which the layout stacks its children.
 */
#include "utils/extensions/HorizontalOrVerticalLayoutGroupExtensions.h"

#include "platform/math/Rect.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Utils::Extensions {

using Platform::GameObject;
using Platform::HorizontalOrVerticalLayoutGroup;

namespace {
// A given template wins over the first child, even when the layout has children. If no
// RectTransform is found, the callers measure a default Rect.
Platform::Rect TemplateRect(const HorizontalOrVerticalLayoutGroup& layout, const GameObject* templateObject) {
    const Platform::Transform* source = nullptr;
    if (templateObject) source = &templateObject->GetTransform();
    else if (layout.GetTransform().ChildCount() > 0) source = &layout.GetTransform().GetChild(0);
    const auto* rect = Platform::RectTransform::Of(source);
    return rect ? rect->GetRect() : Platform::Rect{};
}
}  // namespace

float HorizontalOrVerticalLayoutGroupExtensions::DeductRowHeight(const HorizontalOrVerticalLayoutGroup& layout,
                                                                 const GameObject* templateObject, bool includeSpacing) {
    const float height = TemplateRect(layout, templateObject).height;
    // The runtime type decides: with height 40 and spacing 8, a vertical group gives 48, a
    // horizontal one 40, because its gaps lie between columns.
    const bool vertical = dynamic_cast<const Platform::VerticalLayoutGroup*>(&layout) != nullptr;
    return includeSpacing && vertical ? height + layout.Spacing() : height;
}

float HorizontalOrVerticalLayoutGroupExtensions::DeductRowWidth(const HorizontalOrVerticalLayoutGroup& layout,
                                                                const GameObject* templateObject, bool includeSpacing) {
    const float width = TemplateRect(layout, templateObject).width;
    // The mirror case: only a horizontal group has its gaps along the width.
    const bool horizontal = dynamic_cast<const Platform::HorizontalLayoutGroup*>(&layout) != nullptr;
    return includeSpacing && horizontal ? width + layout.Spacing() : width;
}

float HorizontalOrVerticalLayoutGroupExtensions::DeductTotalHeight(const Platform::VerticalLayoutGroup& layout, int itemCount,
                                                                   const GameObject* templateObject) {
    // Taken without spacing, because the gaps are added below, one fewer than the items: 5 items
    // of 40 with spacing 8 give 32 + 200 = 232. The layout's padding is not part of the result.
    const float height = DeductRowHeight(layout, templateObject, false);
    // Without a measurable row the answer is 0, not the sum of the gaps alone.
    if (height == 0.0f) return 0.0f;
    return layout.Spacing() * static_cast<float>(itemCount - 1) + height * static_cast<float>(itemCount);
}

}  // namespace VMR::Core::Utils::Extensions
