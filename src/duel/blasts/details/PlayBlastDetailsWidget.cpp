/*
 * Passes values to the parts of one list entry, and its button's clicks to the caller. A part
 * whose handle is empty is skipped, so an entry may lack some of them.
 */
#include "duel/blasts/details/PlayBlastDetailsWidget.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View {

// Names each handle in Parts; a new one has to be added here too to take part in the remap.
void PlayBlastDetailsWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.LevelText, _parts.Artwork, _parts.Selection, _parts.Button);
}

// Without a button it returns a default observable, so the caller can subscribe without a check.
Platform::Observable<Platform::Unit> PlayBlastDetailsWidget::ClickEvent() const {
    if (auto* button = _parts.Button.Get()) return button->OnClickAsObservable();
    return Platform::Observable<Platform::Unit>();
}

void PlayBlastDetailsWidget::SetLevel(int level) {
    if (auto* text = _parts.LevelText.Get()) text->SetText(std::to_string(level));
}

void PlayBlastDetailsWidget::SetArtwork(std::shared_ptr<Platform::Sprite> artwork) {
    if (auto* image = _parts.Artwork.Get()) image->SetSprite(std::move(artwork));
}

void PlayBlastDetailsWidget::SetSelected(bool isSelected) {
    if (auto* selection = _parts.Selection.Get()) selection->GetGameObject().SetActive(isSelected);
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::UI::BlastsDetails::View
