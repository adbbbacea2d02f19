/*
 * Draws one deck tile by switching between three state objects and passing a deck's data on to the
 * nested tile. SetWidgetState picks the visible state and SetData fills the deck one; neither
 * calls the other, so the owner sets both. Parts are reached through handles, and a missing one is
 * skipped.
 */
#include "collection/decks/NewCollectionDeckWidget.h"

#include "cards/DeckSelectionWidget.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

using namespace Platform;

void NewCollectionDeckWidget::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.UnavailableState, _parts.NewDeckState, _parts.NewDeckButton, _parts.FilledDeckState, _parts.FilledDeckWidget,
                 _parts.FilledDeckWarning);
}

Observable<Unit> NewCollectionDeckWidget::CreateNewDeckEvent() const {
    if (auto* button = _parts.NewDeckButton.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

// The conditions exclude each other, so at most one state is on. When isAvailable is false,
// isEmpty has no effect.
void NewCollectionDeckWidget::SetWidgetState(bool isAvailable, bool isEmpty) {
    if (auto* locked = _parts.UnavailableState.Get()) locked->GetGameObject().SetActive(!isAvailable);
    if (auto* fresh = _parts.NewDeckState.Get()) fresh->GetGameObject().SetActive(isAvailable && isEmpty);
    if (auto* filled = _parts.FilledDeckState.Get()) filled->GetGameObject().SetActive(isAvailable && !isEmpty);
}

void NewCollectionDeckWidget::SetData(const std::string& name, int power, std::shared_ptr<Sprite> box, std::shared_ptr<Sprite> boxInfo,
                                      std::shared_ptr<Sprite> blast, bool isValid) {
    if (auto* deck = _parts.FilledDeckWidget.Get()) {
        // A deck's name is the player's text: its emphasis shows, any other markup as typed.
        deck->SetName(Utils::RichTextEscape::EscapeKeepingEmphasis(name));
        deck->SetPower(power);
        deck->SetBox(std::move(box));
        deck->SetInfo(std::move(boxInfo));
        deck->SetBlast(std::move(blast));
    }
    // The warning belongs to this tile, not the nested one, so it is updated even when the nested
    // deck widget is absent.
    if (auto* warning = _parts.FilledDeckWarning.Get()) warning->GetGameObject().SetActive(!isValid);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
