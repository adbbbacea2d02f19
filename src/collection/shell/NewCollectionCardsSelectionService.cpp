/*
 * Keeps the state of a card selection and ties it to the life of its overlay scene. Opening
 * publishes the context and the starting cards before the scene is requested; toggling and
 * select-all publish a list as a whole; closing removes the scene first and clears afterwards.
 * Opening and closing both renew one cancellation source, so an earlier close that is still
 * waiting finds its token cancelled and leaves the newer state alone.
 */
#include "collection/shell/NewCollectionCardsSelectionService.h"

#include <algorithm>
#include <string>

#include "cards/CardModel.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "overlays/audio/AudioService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection {

using Utils::Extensions::CancellationTokenSourceExtensions;

namespace CardsSelectionDetail {

// Bound to the service, its first parameter: once the collection has gone it goes no further.
Platform::Task<> CloseAfterRemoval(NewCollectionCardsSelectionService& service, NewCollectionNavigationService& navigation,
                                   Platform::CancellationToken token) {
    // The wait comes before the clearing so that the overlay can still read its context and cards
    // while it is being removed.
    co_await navigation.RemoveAsync(std::string(NewCollectionConsts::NEW_COLLECTION_CARDS_SELECTION_SCENE));
    // A selection opened again meanwhile keeps what it has.
    if (token.IsCancellationRequested()) co_return;
    service.ClearSelection();
}

}  // namespace CardsSelectionDetail

NewCollectionCardsSelectionService::NewCollectionCardsSelectionService(NewCollectionNavigationService& navigation,
                                                                       Services::Audio::AudioService& audio)
    : _navigation(navigation), _audio(audio) {}

void NewCollectionCardsSelectionService::OpenSelection(SelectionPtr source, CardsPtr selectedCards) {
    // A close still removing the overlay must not clear the state set here.
    _loadingToken = CancellationTokenSourceExtensions::Renew(_loadingToken);
    // The context goes first: a subscriber woken by the new cards already finds the matching limit
    // and selection type.
    _currentSelectionInfoRx->SetValue(std::move(source));
    _selectedCardsRx->SetValue(std::move(selectedCards));
    const auto active = _navigation.GetActiveTransitionScenes();
    const std::string scene(NewCollectionConsts::NEW_COLLECTION_CARDS_SELECTION_SCENE);
    // An overlay that is already among the active scenes is reused and only sees the new values.
    if (!active.contains(scene)) _navigation.AddAsync(scene).Forget();
}

void NewCollectionCardsSelectionService::CloseSelection() {
    _loadingToken = CancellationTokenSourceExtensions::Renew(_loadingToken);
    CardsSelectionDetail::CloseAfterRemoval(*this, _navigation, _loadingToken->Token()).Forget();
}

// Leaves null, not empty, values behind, so readers must check. The context goes last, and a
// subscriber reacting to the cleared cards can still read it.
void NewCollectionCardsSelectionService::ClearSelection() {
    _selectedCardsRx->SetValue(nullptr);
    _cardList = nullptr;
    _currentSelectionInfoRx->SetValue(nullptr);
}

// Works on a copy, since lists already published may still be held by others and must not change
// under them. A null card is ignored and publishes nothing.
void NewCollectionCardsSelectionService::ModifySelectedCardList(const CardPtr& card) {
    if (!card) return;
    const CardsPtr& current = _selectedCardsRx->Value();
    auto copy = current ? std::make_shared<Cards>(*current) : std::make_shared<Cards>();
    // Uuid is optional, and two absent values compare equal.
    const auto same = std::find_if(copy->begin(), copy->end(), [&card](const CardPtr& selected) { return selected && selected->Uuid == card->Uuid; });
    if (same != copy->end()) {
        // Keeps the card past the erase, which invalidates the iterator. The remove event goes out
        // before the new list, so a handler that reads the selection still finds the card in it.
        CardPtr removed = *same;
        copy->erase(same);
        _removeEvent.OnNext(removed);
        _audio.PlaySound(Services::Audio::AudioCollectionSounds::sfx_collection_deselect_card);
    } else {
        const auto& context = _currentSelectionInfoRx->Value();
        // With a limit of 3 and 3 cards selected, a fourth is not added, while tapping a selected
        // one still removes it. Without a context or a limit the list can grow freely; a limit of
        // 0 admits no card.
        const bool full = context && context->MaxSelectionCount && static_cast<int>(copy->size()) >= *context->MaxSelectionCount;
        if (!full) copy->push_back(card);
    }
    // Published also when nothing changed: the overlay redraws its counter from every publication.
    _selectedCardsRx->SetValue(std::move(copy));
}

// Compares sizes, not contents: for 10 given cards, 4 selected become all 10, and 10 selected
// become none. A selection larger than the given list stays as it is.
void NewCollectionCardsSelectionService::SelectAllCards(const CardsPtr& cards) {
    const CardsPtr& current = _selectedCardsRx->Value();
    const size_t selected = current ? current->size() : 0;
    if (!cards || cards->empty() || selected == cards->size()) {
        _selectedCardsRx->SetValue(std::make_shared<const Cards>());
    } else if (selected < cards->size()) {
        _selectedCardsRx->SetValue(cards);
    }
}

// Creates the list again after ClearSelection has dropped it. Otherwise it grows in place, so a
// holder of CardsList sees the added cards; duplicates are kept.
void NewCollectionCardsSelectionService::AppendCards(const Cards& cards) {
    if (!_cardList) _cardList = std::make_shared<Cards>();
    _cardList->insert(_cardList->end(), cards.begin(), cards.end());
}

void NewCollectionCardsSelectionService::SeeCard() {
    // The overlay disables its see button while no card was found; an empty list, or one that opens on
    // the add entry, sends nothing.
    if (!_cardList || _cardList->empty() || !_cardList->front()) return;
    _seeEvent.OnNext(_cardList->front());
}

// Sends the published pointer itself, which is null once the selection has been cleared.
void NewCollectionCardsSelectionService::ShredPreview() { _selectEvent.OnNext(_selectedCardsRx->Value()); }

// A close still waiting on the scene sees the cancelled token and skips ClearSelection.
void NewCollectionCardsSelectionService::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_loadingToken);
    _loadingToken.reset();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
