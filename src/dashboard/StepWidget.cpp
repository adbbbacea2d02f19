/*
 * Switches a step's two icons on and off and writes its goal as plain digits, looking up the
 * part's handle at the moment of the call, so that a part that cannot be reached is passed over
 * without an error.
 */
#include "dashboard/StepWidget.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

void StepWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_parts.SeeIcon, _parts.ClaimedIcon, _parts.GoalText); }

void StepWidget::EnableSee(bool state) {
    if (auto* icon = _parts.SeeIcon.Get()) icon->GetGameObject().SetActive(state);
}

void StepWidget::EnableClaimed(bool state) {
    if (auto* icon = _parts.ClaimedIcon.Get()) icon->GetGameObject().SetActive(state);
}

void StepWidget::SetGoal(int goal) {
    if (auto* text = _parts.GoalText.Get()) text->SetText(std::to_string(goal));
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
