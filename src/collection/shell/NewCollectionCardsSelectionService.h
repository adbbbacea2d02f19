#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "collection/shell/NewCollectionCardsSelectionModel.h"
#include "platform/di/Roles.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Services::Audio {
class AudioService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionNavigationService;

// The one multi-card selection of the collection (shred, merge, awaken, lock): its context, the cards its
// overlay has loaded, and the selected cards, published whole on every change. It relays the overlay's
// buttons to the flow that opened it.
class NewCollectionCardsSelectionService : public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionCardsSelectionService";
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Cards = std::vector<CardPtr>;
    using CardsPtr = std::shared_ptr<const Cards>;
    using SelectionPtr = std::shared_ptr<const NewCollectionCardsSelectionModel>;

    using Inject = Platform::Deps<NewCollectionNavigationService, Services::Audio::AudioService>;
    NewCollectionCardsSelectionService(NewCollectionNavigationService& navigation, Services::Audio::AudioService& audio);

    void OpenSelection(SelectionPtr source) { OpenSelection(std::move(source), std::make_shared<const Cards>()); }
    void OpenSelection(SelectionPtr source, CardsPtr selectedCards);
    // Returns at once; the state stays readable until the overlay has gone.
    void CloseSelection();
    void ClearSelection();
    void ClearSelectedCards() { _selectedCardsRx->SetValue(std::make_shared<const Cards>()); }
    // Toggles one card by its Uuid.
    void ModifySelectedCardList(const CardPtr& card);
    // All, or none when all are selected already. The given list itself becomes the selection: a caller
    // that keeps changing its own list passes a copy.
    void SelectAllCards(const CardsPtr& cards);
    void SetCardsList(std::shared_ptr<Cards> cards) { _cardList = std::move(cards); }
    void AppendCards(const Cards& cards);
    void SeeCard();
    void AddCard() { _addEvent.OnNext(Platform::Unit{}); }
    void BackSelection() { _backEvent.OnNext(Platform::Unit{}); }
    void ShredPreview();

    // Absent after a close.
    std::shared_ptr<const Cards> CardsList() const { return _cardList; }
    Platform::ReadOnlyReactiveProperty<CardsPtr> SelectedCardsRx() const { return _selectedCardsRx->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<SelectionPtr> CurrentSelectionInfoRx() const { return _currentSelectionInfoRx->AsReadOnly(); }
    Platform::Observable<CardPtr> OnRemoveCardFromSelected() const { return _removeEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> BackEvent() const { return _backEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> AddEvent() const { return _addEvent.AsObservable(); }
    Platform::Observable<CardPtr> SeeEvent() const { return _seeEvent.AsObservable(); }
    Platform::Observable<CardsPtr> SelectEvent() const { return _selectEvent.AsObservable(); }

    void Dispose() override;

private:
    NewCollectionNavigationService& _navigation;
    Services::Audio::AudioService& _audio;
    std::unique_ptr<Platform::ReactiveProperty<SelectionPtr>> _currentSelectionInfoRx =
        std::make_unique<Platform::ReactiveProperty<SelectionPtr>>();
    std::unique_ptr<Platform::ReactiveProperty<CardsPtr>> _selectedCardsRx = std::make_unique<Platform::ReactiveProperty<CardsPtr>>();
    std::shared_ptr<Cards> _cardList = std::make_shared<Cards>();
    std::unique_ptr<Platform::CancellationTokenSource> _loadingToken;
    Platform::Subject<CardPtr> _removeEvent;
    Platform::Subject<Platform::Unit> _backEvent;
    Platform::Subject<Platform::Unit> _addEvent;
    Platform::Subject<CardPtr> _seeEvent;
    Platform::Subject<CardsPtr> _selectEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
