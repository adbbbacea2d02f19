/*
 * Keeps one wheel button's picture and glow in step with its clicks. The widget flips its own
 * state on each click, while the manager hears the same click and keeps the list of chosen
 * elements, so both must start from nothing chosen.
 */
#include "collection/decks/NewCollectionAutoDeckElementWidget.h"

#include "duel/hud/heptagram/PlayHeptagramWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck {

using namespace Platform;

void NewCollectionAutoDeckElementWidget::SetParts(Parts parts) {
    _parts = std::move(parts);
    ShowChosen(false);
}

// Without a button the answer is FIRE, which cannot be told from a real FIRE button.
NewCollectionAutoDeckElementWidget::CardElement NewCollectionAutoDeckElementWidget::Element() const {
    const auto* button = _parts.Button.Get();
    return button ? button->Element() : CardElement::FIRE;
}

// The wheel has given the element by now: every clone starts after it was filled.
void NewCollectionAutoDeckElementWidget::Start() {
    const auto art = _parts.Art.find(Element());
    // A missing or null picture leaves the image with the sprite it already has.
    if (auto* image = _parts.ElementImage.Get(); image && art != _parts.Art.end() && art->second) image->SetSprite(art->second);
    if (auto* button = _parts.Button.Get()) _click = button->ClickEvent().Subscribe([this](const CardElement&) { ShowChosen(!_chosen); });
}

void NewCollectionAutoDeckElementWidget::OnDestroy() { _click.Dispose(); }

void NewCollectionAutoDeckElementWidget::RemapReferences(const ReferenceMap& map) { map.RemapAll(_parts.Button, _parts.ElementImage, _parts.Glow); }

void NewCollectionAutoDeckElementWidget::ShowChosen(bool chosen) {
    _chosen = chosen;
    if (auto* glow = _parts.Glow.Get()) glow->SetActive(chosen);
    if (auto* image = _parts.ElementImage.Get()) {
        // Only alpha changes here, so the image keeps its own tint.
        Color color = image->GetColor();
        color.a = chosen ? 1.0f : UNCHOSEN_ALPHA;
        image->SetColor(color);
    }
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::AutoDeck
