/*
 * Writes and reads the percentage label of a reward tile; without a label, writing does nothing
 * and reading gives an empty string.
 */
#include "dashboard/ArenaRewardWidget.h"

#include "cards/rewards/NewRewardWidget.h"
#include "contracts/helpers/StringUtils.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

// Lets a copied tile use its own displayer and label instead of the template's.
void ArenaRewardWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_parts.RewardDisplayer, _parts.PercentageText); }

void ArenaRewardWidget::SetPercentage(float percentage, const icu::Locale& culture) {
    if (auto* text = _parts.PercentageText.Get()) text->SetText(Utils::StringUtils::FormatQuantity(percentage, culture) + "%");
}

std::string ArenaRewardWidget::Percentage() const {
    const auto* text = _parts.PercentageText.Get();
    return text ? text->GetText() : std::string();
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
