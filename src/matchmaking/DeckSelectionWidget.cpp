/*
 * Passes the tile's texts and pictures on to the UI parts it refers to by handle. Each setter
 * looks its part up anew and does nothing when the handle yields none, so a tile may lack some
 * parts.
 */
#include "matchmaking/DeckSelectionWidget.h"

#include "cards/display/ArtworkDisplayerUI.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Services::Matchmaking {

using namespace Platform;

void DeckSelectionWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Artwork, _parts.Name, _parts.Power, _parts.Blast, _parts.Box, _parts.Info);
}

void DeckSelectionWidget::SetName(const std::string& name) {
    if (auto* label = _parts.Name.Get()) label->SetText(name);
}

void DeckSelectionWidget::SetPower(int power) {
    if (auto* label = _parts.Power.Get()) label->SetText(std::to_string(power));
}

void DeckSelectionWidget::SetBlast(std::shared_ptr<Sprite> icon) {
    // A null icon deactivates the part's whole game object, and a later icon activates it again.
    // The null test has to come before the move, which leaves the pointer empty.
    auto* image = _parts.Blast.Get();
    if (!image) return;
    image->GetGameObject().SetActive(icon != nullptr);
    image->SetSprite(std::move(icon));
}

void DeckSelectionWidget::SetBox(std::shared_ptr<Sprite> sprite) {
    if (auto* image = _parts.Box.Get()) image->SetSprite(std::move(sprite));
}

void DeckSelectionWidget::SetInfo(std::shared_ptr<Sprite> sprite) {
    if (auto* image = _parts.Info.Get()) image->SetSprite(std::move(sprite));
}

}  // namespace VMR::Core::Services::Matchmaking
