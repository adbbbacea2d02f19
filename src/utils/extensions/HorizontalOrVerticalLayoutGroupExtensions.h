#pragma once

#include "platform/engine/GameObject.h"
#include "platform/ui/LayoutGroup.h"

namespace VMR::Core::Utils::Extensions {

// Row and column measurements from a template child (the given one, else the layout's first child).
class HorizontalOrVerticalLayoutGroupExtensions {
public:
    static float DeductRowHeight(const Platform::HorizontalOrVerticalLayoutGroup& layout,
                                 const Platform::GameObject* templateObject = nullptr, bool includeSpacing = true);
    static float DeductRowWidth(const Platform::HorizontalOrVerticalLayoutGroup& layout,
                                const Platform::GameObject* templateObject = nullptr, bool includeSpacing = true);
    static float DeductTotalHeight(const Platform::VerticalLayoutGroup& layout, int itemCount,
                                   const Platform::GameObject* templateObject = nullptr);
};

}  // namespace VMR::Core::Utils::Extensions
