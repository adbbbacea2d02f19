/*
 * On a click, moves the open list's scrollbar to match the selected option's position among all
 * options.
 */
#include "ui/widgets/DropDownAutoScroller.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Scrollbar.h"

namespace VMR::Core::Scenes::Common::UI {

void DropDownAutoScroller::OnPointerClick(Platform::PointerEventData&) {
    Platform::Dropdown* target = Target.Get();
    if (!target || !target->IsActiveAndEnabled() || !target->IsInteractable()) return;
    if (!target->GetComponentInChildren<Platform::Scrollbar>()) return;
    Platform::ScrollRect* list = GetComponentInChildren<Platform::ScrollRect>();
    Platform::Scrollbar* scrollbar = list ? list->VerticalScrollbar() : nullptr;
    const int count = static_cast<int>(target->Options().size());
    // At least two options are needed, or the division below would be by zero.
    if (count <= 1 || !scrollbar) return;
    const float x = static_cast<float>(target->Value()) / static_cast<float>(count - 1);
    // Index 1 of 5 gives x = 0.25, so the bar is set to 0.25 when it runs top to bottom and 0.75
    // otherwise.
    const float value = scrollbar->GetDirection() == Platform::Scrollbar::Direction::TopToBottom ? x : 1.0f - x;
    scrollbar->SetValue(std::max(value, MIN_SCROLLBAR_VALUE));
}

}  // namespace VMR::Core::Scenes::Common::UI
