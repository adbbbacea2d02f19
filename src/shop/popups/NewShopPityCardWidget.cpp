/*
 * Gives access to a pity card's displayer and writes its count, doing nothing where a part is
 * missing.
 */
#include "shop/popups/NewShopPityCardWidget.h"

#include <string>

#include "cards/display/NewCardUIDisplayer.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie {

Core::Services::Cards::ICardDisplayer* NewShopPityCardWidget::Card() const { return _parts.Card.Get(); }

void NewShopPityCardWidget::SetCount(int count) {
    if (auto* text = _parts.CountText.Get()) text->SetText(std::to_string(count));
}

// A handle added to Parts must be listed here as well, since the map gets only those it is passed.
void NewShopPityCardWidget::RemapReferences(const Platform::ReferenceMap& map) { map.RemapAll(_parts.Card, _parts.CountText); }

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Serie
