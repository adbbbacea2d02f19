/*
 * Shows one element's share and remembers whether it is marked, a flag the wizard's view reads
 * back to count the marked elements.
 */
#include "collection/decks/NewCollectionAutoDeckElementStatWidget.h"

#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

using namespace Platform;

void NewCollectionAutoDeckElementStatWidget::SetParts(CardElement element, Parts parts) {
    Element = element;
    _parts = std::move(parts);
    // Applies the unchosen look to the new parts at once, so SetParts also drops an earlier mark.
    SetSelected(false);
    SetShare(NO_SHARE);
}

void NewCollectionAutoDeckElementStatWidget::SetSelected(bool selected) {
    IsSelected = selected;
    // Writes the whole colour, so a tint given to the image before is replaced by white.
    if (auto* image = _parts.Image.Get()) image->SetColor({1.0f, 1.0f, 1.0f, selected ? 1.0f : UNSELECTED_ALPHA});
}

void NewCollectionAutoDeckElementStatWidget::SetShare(const std::string& text) {
    if (auto* label = _parts.Text.Get()) label->SetText(text);
}

void NewCollectionAutoDeckElementStatWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_parts.Image, _parts.Text); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
