/*
 * Runs the deck selection screen: the list of deck tiles, the choice for a new deck and the notice
 * that the list is full. Awake hides the tile template and wires the close and back buttons.
 * CreateInstance copies the template and records each tile in _tiles, from which
 * ClearDeckSelection removes them. The three containers are switched independently of each other.
 */
#include "collection/decks/NewCollectionDeckSelectionController.h"

#include "collection/decks/NewCollectionDeckWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection {

using namespace Platform;

void NewCollectionDeckSelectionController::Awake() {
    // Hidden because it is only the source that CreateInstance copies.
    if (auto* tile = _parts.DeckSelectionTemplate.Get()) tile->GetGameObject().SetActive(false);
    if (auto* close = _parts.CloseDeckListIsFullButton.Get())
        _subscriptions.Add(close->OnClickAsObservable().Subscribe([this](const Unit&) { ShowDeckListIsFull(false); }));
    // The list comes back with the choice's closing, also when the screen opened on the choice alone.
    if (auto* back = _parts.BackButton.Get())
        _subscriptions.Add(back->OnClickAsObservable().Subscribe([this](const Unit&) {
            ShowDeckChoice(false);
            if (auto* main = _parts.MainContainer.Get()) main->GetGameObject().SetActive(true);
        }));
}

NewCollectionDeckWidget* NewCollectionDeckSelectionController::CreateInstance() {
    auto* source = _parts.DeckSelectionTemplate.Get();
    auto* container = _parts.DeckListContainer.Get();
    // The caller has to expect null when the template or the container is not assigned.
    if (!source || !container) return nullptr;
    NewCollectionDeckWidget& tile = Platform::Instantiate(*source, container);
    // The template was made inactive in Awake, so its copy has to be switched on.
    tile.GetGameObject().SetActive(true);
    _tiles.emplace_back(&tile);
    return &tile;
}

void NewCollectionDeckSelectionController::ClearDeckSelection() {
    for (auto& handle : _tiles)
        if (auto* tile = handle.Get()) {
            // Hidden first, so the tile is out of sight whenever its destruction takes effect.
            tile->GetGameObject().SetActive(false);
            Destroy(tile->GetGameObject());
        }
    _tiles.clear();
}

void NewCollectionDeckSelectionController::HideAll() {
    // Hides the main container alone; an open choice or full-list notice stays as it is.
    if (auto* main = _parts.MainContainer.Get()) main->GetGameObject().SetActive(false);
}

void NewCollectionDeckSelectionController::ShowDeckChoice(bool show) {
    if (auto* choice = _parts.NewDeckChoiceContainer.Get()) choice->GetGameObject().SetActive(show);
}

void NewCollectionDeckSelectionController::ShowDeckListIsFull(bool show) {
    if (auto* full = _parts.DeckListIsFullContainer.Get()) full->GetGameObject().SetActive(show);
}

void NewCollectionDeckSelectionController::SetDeckCount(const std::string& text) {
    if (auto* count = _parts.DeckCountText.Get()) count->SetText(text);
}

Observable<Unit> NewCollectionDeckSelectionController::CreateEmptyDeckEvent() const {
    // The button is looked up at the call, so it has to be assigned before the caller subscribes.
    if (auto* button = _parts.EmptyDeckButton.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

Observable<Unit> NewCollectionDeckSelectionController::OpenAutoDeckEvent() const {
    if (auto* button = _parts.AutoDeckButton.Get()) return button->OnClickAsObservable();
    // Without the button the caller gets a default-constructed observable, not an error.
    return Observable<Unit>();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckSelection
