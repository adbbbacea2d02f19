#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "cards/CardModel.h"
#include "cards/models/DeckModel.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionNavigationService;
class NewCollectionDeckBuilderService;

// The deck being edited and its working card list, held for the collection's lifetime so that edits
// survive the editor branch being left and entered again. It applies the deck rules (30 cards, one card
// per root design, display order) and saves the list.
class NewCollectionDeckEditionService : public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionDeckEditionService";
    static constexpr int MAX_CARDS_IN_DECK = 30;
    static constexpr std::string_view LOCK_DECK_MUTATION_ERROR = "DECK_CANNOT_DO_THAT_NOW";

    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using DeckPtr = std::shared_ptr<DeckModel>;
    using Cards = std::vector<CardPtr>;
    using CardList = std::shared_ptr<const Cards>;
    using Inject = Platform::Deps<NewCollectionNavigationService, NewCollectionDeckBuilderService, Services::Audio::AudioService>;
    NewCollectionDeckEditionService(NewCollectionNavigationService& navigation, NewCollectionDeckBuilderService& deckBuilder,
                                    Services::Audio::AudioService& audio);
    ~NewCollectionDeckEditionService() override;

    Platform::ReadOnlyReactiveProperty<DeckPtr> DeckRx() const { return _deck.AsReadOnly(); }
    // A published list is never changed afterwards.
    Platform::ReadOnlyReactiveProperty<CardList> SelectedCardsRx() const { return _selectedCards.AsReadOnly(); }
    // The list's own entry, published before the list without it.
    Platform::Observable<CardPtr> OnRemoveCardFromSelected() const { return _removed.AsObservable(); }
    Platform::Observable<Platform::Unit> DeckIsLockedEvent() const { return _deckIsLocked.AsObservable(); }

    // Nothing for no deck; the editor is pushed unless it is already among the open branches.
    void OpenSelection(DeckPtr deck);
    void ModifySelectedCardList(const CardPtr& card);
    // Published as given, no rule applied.
    void ResetSelectedCards(Cards cards);
    void SetCardsList(Cards cards) { _cardsList = std::move(cards); }
    void AppendCards(const Cards& cards) { _cardsList.insert(_cardsList.end(), cards.begin(), cards.end()); }
    const Cards& CardsList() const { return _cardsList; }
    // By card object, not by id: a card taken out and chosen again from the pool is a change.
    bool CardListHasChanged() const;
    Platform::Task<> SaveDeckCardList(Platform::CancellationToken token);

    void Dispose() override;

    // Field cards first, then battle cards along the element ring started at the first battle card's
    // element; stable within a group.
    static void OrderForDisplay(Cards& cards);

private:
    NewCollectionNavigationService& _navigation;
    NewCollectionDeckBuilderService& _deckBuilder;
    Services::Audio::AudioService& _audio;
    Platform::ReactiveProperty<DeckPtr> _deck{nullptr};
    Platform::ReactiveProperty<CardList> _selectedCards{nullptr};
    Platform::Subject<CardPtr> _removed;
    Platform::Subject<Platform::Unit> _deckIsLocked;
    Cards _cardsList;
    std::unique_ptr<Platform::CancellationTokenSource> _life = std::make_unique<Platform::CancellationTokenSource>();
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
