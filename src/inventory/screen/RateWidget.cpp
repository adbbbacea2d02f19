/*
 * Writes a rate's icon and its percentage text through two handles, and skips a write when its
 * handle has no element.
 */
#include "inventory/screen/RateWidget.h"

#include "inventory/screen/PercentText.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Inventory::UI {

using namespace Platform;

void RateWidget::SetIcon(std::shared_ptr<Sprite> sprite) {
    if (auto* icon = _parts.Icon.Get()) icon->SetSprite(std::move(sprite));
}

void RateWidget::SetPercentage(float value) {
    if (auto* text = _parts.Percentage.Get()) text->SetText(PercentText::Of(value));
}

// Both handles go through the map in one call; another handle in Parts would need adding here.
void RateWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_parts.Icon, _parts.Percentage); }

}  // namespace VMR::Core::Scenes::Main::Inventory::UI
