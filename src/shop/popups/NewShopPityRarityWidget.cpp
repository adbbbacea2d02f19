/*
 * Writes a rarity's remaining count as a plain decimal number, and does nothing when the label is
 * missing.
 */
#include "shop/popups/NewShopPityRarityWidget.h"

#include <string>

#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

void NewShopPityRarityWidget::SetCount(int count) {
    if (auto* text = _parts.Count.Get()) text->SetText(std::to_string(count));
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
