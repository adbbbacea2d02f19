/*
 * Holds the slot's link to its card displayer as a handle, set and read as a plain pointer, while
 * the empty flag lives apart from it in the header.
 */
#include "collection/decks/NewCollectionDeckCardSlotWidget.h"

#include "cards/display/SquareCardUIDisplayer.h"
#include "platform/engine/ReferenceMap.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

void NewCollectionDeckCardSlotWidget::SetCardDisplayer(Services::Cards::SquareCardUIDisplayer* displayer) {
    _cardDisplayer = Platform::Handle<Services::Cards::SquareCardUIDisplayer>(displayer);
}

Services::Cards::SquareCardUIDisplayer* NewCollectionDeckCardSlotWidget::CardDisplayer() const { return _cardDisplayer.Get(); }

// The displayer handle is the slot's one reference; the flag needs no remapping.
void NewCollectionDeckCardSlotWidget::RemapReferences(const Platform::ReferenceMap& map) { map.Remap(_cardDisplayer); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
