/*
 * Holds the state of one deck edit: the deck itself and a working list of selected cards, both
 * published as observable values. OpenSelection fills both and opens the editor, clicks then
 * change only the working list, and SaveDeckCardList writes it into the deck, sends it and fetches
 * the deck again. Every change publishes a new list and never edits the old one, so subscribers
 * can hold what they were given. Display order puts field cards first, then the rest grouped by
 * element around a ring.
 */
#include "collection/decks/NewCollectionDeckEditionService.h"

#include <algorithm>
#include <array>
#include <string>

#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "overlays/audio/AudioService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection {

namespace DeckEditionRules {

using DTO::TcgCommon::CardElement;
using DTO::TcgCommon::CardType;

// The order here is the order on screen. An element missing from the ring would sort at position
// 7, together with cards that have none.
constexpr std::array<CardElement, 7> ELEMENT_RING = {CardElement::LIFE,  CardElement::EARTH, CardElement::DARK, CardElement::WATER,
                                                      CardElement::FIRE,  CardElement::LIGHT, CardElement::AIR};

// Ring position counted from `start`; a card without an element goes after the ring.
int PositionFrom(const std::optional<CardElement>& element, size_t start) {
    if (!element) return static_cast<int>(ELEMENT_RING.size());
    const auto found = std::find(ELEMENT_RING.begin(), ELEMENT_RING.end(), *element);
    if (found == ELEMENT_RING.end()) return static_cast<int>(ELEMENT_RING.size());
    const size_t index = static_cast<size_t>(found - ELEMENT_RING.begin());
    // Adding the ring size before subtracting keeps the unsigned sum from dropping below zero.
    // With FIRE (4) as start, EARTH (1) gives (1 + 7 - 4) % 7 = 4 and FIRE itself gives 0.
    return static_cast<int>((index + ELEMENT_RING.size() - start) % ELEMENT_RING.size());
}

}  // namespace DeckEditionRules

NewCollectionDeckEditionService::NewCollectionDeckEditionService(NewCollectionNavigationService& navigation,
                                                                 NewCollectionDeckBuilderService& deckBuilder, Services::Audio::AudioService& audio)
    : _navigation(navigation), _deckBuilder(deckBuilder), _audio(audio) {}

// Dispose may already have been called by the owner, so whatever it does has to bear being run
// twice.
NewCollectionDeckEditionService::~NewCollectionDeckEditionService() { Dispose(); }

void NewCollectionDeckEditionService::Dispose() { Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_life); }

void NewCollectionDeckEditionService::OpenSelection(DeckPtr deck) {
    if (!deck) return;
    // The page's own object: what the editor writes into it, the page shows too.
    _deck.SetValue(deck);
    // A vector of its own: toggling cards leaves the deck's list alone until a save. The card
    // objects themselves are shared.
    _selectedCards.SetValue(std::make_shared<const Cards>(deck->GetAllCardModels()));
    const std::string editor(NewCollectionConsts::NEW_COLLECTION_DECK_EDITION_SCENE);
    // Both values are set before this test, so an editor that is already open switches to the new
    // deck without a second scene being pushed.
    if (_navigation.GetActiveTransitionScenes().count(editor)) return;
    _navigation.PushAsync(editor).Forget();
}

void NewCollectionDeckEditionService::OrderForDisplay(Cards& cards) {
    if (cards.empty() || !cards.front()) return;
    Cards fields;
    Cards battles;
    // Fields keep their given order. A null card lands among the battles, which is why the code
    // below tests for null.
    for (auto& card : cards) (card && card->Type == DTO::TcgCommon::CardType::FIELD ? fields : battles).push_back(card);
    if (!battles.empty()) {
        // The leading element group stays in front while cards come and go.
        const auto& first = battles.front();
        // Zero, the LIFE position, stays in use when the first battle card is null or has no
        // element in the ring.
        size_t start = 0;
        if (first && first->Element) {
            const auto found = std::find(DeckEditionRules::ELEMENT_RING.begin(), DeckEditionRules::ELEMENT_RING.end(), *first->Element);
            if (found != DeckEditionRules::ELEMENT_RING.end()) start = static_cast<size_t>(found - DeckEditionRules::ELEMENT_RING.begin());
        }
        // The sort is stable, so cards of one element keep their relative order. FIRE, LIFE,
        // WATER, FIRE has start 4 and positions 0, 3, 6, 0, and becomes FIRE, FIRE, LIFE, WATER.
        std::stable_sort(battles.begin(), battles.end(), [start](const CardPtr& a, const CardPtr& b) {
            return DeckEditionRules::PositionFrom(a ? a->Element : std::nullopt, start) <
                   DeckEditionRules::PositionFrom(b ? b->Element : std::nullopt, start);
        });
    }
    cards = std::move(fields);
    cards.insert(cards.end(), battles.begin(), battles.end());
}

void NewCollectionDeckEditionService::ModifySelectedCardList(const CardPtr& card) {
    if (!card) return;
    const CardList& current = _selectedCards.Value();
    Cards copy = current ? *current : Cards{};
    const auto same = std::find_if(copy.begin(), copy.end(), [&card](const CardPtr& held) { return held && held->Uuid == card->Uuid; });
    if (same != copy.end()) {
        // The pointer is copied out first, because erase invalidates the iterator and the
        // subscribers of _removed still need the card. They are told before the shorter list is
        // published.
        CardPtr removed = *same;
        copy.erase(same);
        _removed.OnNext(removed);
        _audio.PlaySound(Services::Audio::AudioCollectionSounds::sfx_collection_deselect_card);
    } else {
        // Another version with the same RootIAN takes over the held card's slot. The count stays
        // the same, so this works in a full deck too. A card without a RootIAN never matches.
        const auto sameRoot =
            std::find_if(copy.begin(), copy.end(), [&card](const CardPtr& held) { return card->RootIAN && held && held->RootIAN == card->RootIAN; });
        if (sameRoot != copy.end())
            *sameRoot = card;
        else if (static_cast<int>(copy.size()) < MAX_CARDS_IN_DECK)
            copy.push_back(card);
    }
    OrderForDisplay(copy);
    // Published even when a full deck took nothing: the editor redraws from every list.
    _selectedCards.SetValue(std::make_shared<const Cards>(std::move(copy)));
}

// Publishes the cards exactly as given: neither the display order nor the deck limit is applied
// here.
void NewCollectionDeckEditionService::ResetSelectedCards(Cards cards) { _selectedCards.SetValue(std::make_shared<const Cards>(std::move(cards))); }

bool NewCollectionDeckEditionService::CardListHasChanged() const {
    const DeckPtr& deck = _deck.Value();
    const CardList& selection = _selectedCards.Value();
    const Cards saved = deck ? deck->GetAllCardModels() : Cards{};
    const size_t count = selection ? selection->size() : 0;
    // Comparing sizes first also covers a missing selection: it counts as 0, so either this
    // returns true or saved is empty and the loop never dereferences it. Order plays no part in
    // the comparison.
    if (saved.size() != count) return true;
    for (const auto& card : saved)
        if (std::find(selection->begin(), selection->end(), card) == selection->end()) return true;
    return false;
}

Platform::Task<> NewCollectionDeckEditionService::SaveDeckCardList(Platform::CancellationToken token) {
    // The local pointer keeps this deck alive across the awaits, even if another one is opened
    // meanwhile.
    DeckPtr deck = _deck.Value();
    if (!deck) co_return;
    const CardList selection = _selectedCards.Value();
    deck->SetCardModels(selection ? *selection : Cards{});
    const auto response = co_await _deckBuilder.DeckUpdateOneAsync(deck, token);
    if (response.HasErrors())
        for (const auto& error : *response.Errors())
            if (error.Message == LOCK_DECK_MUTATION_ERROR) {
                // A locked deck ends the save here, before the refetch, and _deck keeps the object
                // it had.
                _deckIsLocked.OnNext(Platform::Unit{});
                co_return;
            }
    const std::string uuid = deck->Uuid.value_or("");
    auto fresh = co_await _deckBuilder.GetDeckFindOneAsync(uuid, token);
    // A refresh that yields nothing keeps the deck the editor compares against.
    if (fresh) _deck.SetValue(std::move(fresh));
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
