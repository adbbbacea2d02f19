#pragma once

#include <string>
#include <string_view>

namespace VMR::Platform {
class Component;
class LayoutGroup;
class RectTransform;
}  // namespace VMR::Platform

namespace VMR::Core::UI {
class PoolScrollRect;
}

namespace VMR::Core::UI::PoolContainerSupport {

inline constexpr std::string_view LOG = "PoolContainer";

// Display position of the first entry of the row found at `progress` of the view height below its top.
int IndexOf(float viewHeight, float contentY, float progress, int itemByRow, float rowHeight);

// The set-up checks shared by every pooled container; each failure writes its error line. False stops
// the set-up.
bool CheckContent(const Platform::Component& owner, const PoolScrollRect* scroll, const Platform::LayoutGroup* layout);
bool CheckRowHeight(const Platform::Component& owner, float rowHeight);

std::string PathOf(const Platform::Component& owner);

}  // namespace VMR::Core::UI::PoolContainerSupport
