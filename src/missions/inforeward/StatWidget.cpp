/*
 * Writes one odd into whichever of its icon, title and percentage texts the template has, and
 * supplies the percentage format that RankWidget uses too.
 */
#include "missions/inforeward/StatWidget.h"

#include "contracts/helpers/StringUtils.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/localization/LocalizationService.h"
#include "utils/NumberText.h"

namespace VMR::Core::Scenes::Transition::InfoReward::UI {

// The value is already in percent and is not multiplied by 100: 12.5 reads as 12.5%, not 1250%.
// Static, with the localization passed in, so that other widgets can call it; a null localization
// is allowed.
std::string StatWidget::PercentageText(float value, const Services::Localization::LocalizationService* localization) {
    // Outside a container (a bare template) the number keeps the invariant form.
    const std::string number =
        localization ? Utils::StringUtils::FormatQuantity(value, localization->CurrentCulture()) : Utils::ShortestText(value);
    return number + "%";
}

void StatWidget::SetPercentage(float value) {
    if (auto* text = _parts.Percentage.Get()) text->SetText(PercentageText(value, _localization));
}

// Does nothing in a template without a title, so callers can set the name for either kind.
void StatWidget::SetTitle(const std::string& text) {
    if (auto* title = _parts.Title.Get()) title->SetText(text);
}

void StatWidget::SetIcon(std::shared_ptr<Platform::Sprite> sprite) {
    if (auto* icon = _parts.Icon.Get()) icon->SetSprite(std::move(sprite));
}

void StatWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.Percentage, _parts.Title, _parts.Icon);
}

}  // namespace VMR::Core::Scenes::Transition::InfoReward::UI
