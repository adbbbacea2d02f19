/*
 * Makes, tracks and removes the deck tiles, and passes their clicks on as deck uuids. Awake hides
 * the template, Show copies and fills it, and Clear destroys the copies and ends their click
 * subscriptions. The handles in _widgets and the subscriptions in _tileClicks grow together in
 * Show and are emptied together in Clear.
 */
#include "matchmaking/DeckSelectionController.h"

#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/DeckSelectionWidget.h"
#include "platform/engine/ReferenceMap.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "utils/RichTextEscape.h"

namespace VMR::Core::Scenes::Transition::DeckSelection {

using namespace Platform;
using Services::Matchmaking::DeckSelectionWidget;

void DeckSelectionController::RemapReferences(const ReferenceMap& map) {
    map.RemapAll(_parts.Container, _parts.Template, _parts.NoDeckText);
}

void DeckSelectionController::Awake() {
    if (auto* tile = _parts.Template.Get()) tile->GetGameObject().SetActive(false);
}

void DeckSelectionController::OnDestroy() {
    // Tile subscriptions go first, as their callbacks write to _clickEvent.
    _tileClicks.Dispose();
    _clickEvent.Dispose();
}

// Returns null and adds nothing when the template or the container is gone, which callers have to
// check before drawing artwork.
Services::Cards::ArtworkDisplayerUI* DeckSelectionController::Show(const Models::DeckSelectionModel& deck, bool isSelected) {
    auto* source = _parts.Template.Get();
    auto* container = _parts.Container.Get();
    if (!source || !container) return nullptr;
    DeckSelectionWidget& tile = Platform::Instantiate(*source, container);
    // Kept as long as the tile.
    _tileClicks.Add(tile.ClickEvent().Subscribe([this, uuid = deck.DeckUuid](const Unit&) { _clickEvent.OnNext(uuid); }));
    // A deck's name is the player's text: styled as the deck list shows it, never other markup.
    tile.SetName(Utils::RichTextEscape::EscapeKeepingEmphasis(deck.Name));
    tile.SetPower(deck.Power);
    tile.SetBlast(deck.BlastIcon);
    tile.SetBox(deck.BoxIcon);
    tile.SetInfo(deck.InfosBackground);
    tile.SetSelected(isSelected);
    // Awake switched the template off, so the copy is switched on here, and only once it is
    // filled.
    tile.GetGameObject().SetActive(true);
    if (!_widgets) _widgets.emplace();
    _widgets->emplace_back(&tile);
    return tile.GetDisplayer();
}

void DeckSelectionController::EnableNoDeck(bool state) {
    if (auto* text = _parts.NoDeckText.Get()) text->GetGameObject().SetActive(state);
}

void DeckSelectionController::Clear() {
    if (!_widgets || _widgets->empty()) return;
    for (auto& tile : *_widgets)
        if (auto* widget = tile.Get()) Destroy(widget->GetGameObject());
    _widgets->clear();
    // Clear, not Dispose: the composite has to accept the subscriptions of tiles shown later.
    _tileClicks.Clear();
}

// The first entry for the element wins; without one the result is null.
std::shared_ptr<Sprite> DeckSelectionController::GetBoxSprite(DTO::TcgCommon::CardElement element) const {
    for (const auto& entry : _parts.Boxes)
        if (entry.Element == element) return entry.Box;
    return nullptr;
}

std::shared_ptr<Sprite> DeckSelectionController::GetInfoSprite(DTO::TcgCommon::CardElement element) const {
    for (const auto& entry : _parts.Boxes)
        if (entry.Element == element) return entry.Info;
    return nullptr;
}

}  // namespace VMR::Core::Scenes::Transition::DeckSelection
