/*
 * Writes a grade's percentage, name and gem sprite into the widget's text and image parts,
 * skipping a part whose handle is empty.
 */
#include "missions/inforeward/GradeStatWidget.h"

#include "missions/inforeward/StatWidget.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::InfoReward::UI {

void GradeStatWidget::SetPercentage(float value) {
    // The formatting is shared with StatWidget, and _localization is passed as a pointer that
    // stays null until Construct has run.
    if (auto* text = _parts.Percentage.Get()) text->SetText(StatWidget::PercentageText(value, _localization));
}

void GradeStatWidget::SetGrade(const std::string& grade) {
    if (auto* text = _parts.GradeName.Get()) text->SetText(grade);
}

void GradeStatWidget::SetGems(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* gems = _parts.Gems.Get()) gems->SetSprite(std::move(sprite));
}

void GradeStatWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.GradeName, _parts.Percentage, _parts.Gems);
}

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI
