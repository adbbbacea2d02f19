#pragma once

#include <memory>
#include <string>
#include <vector>

#include "craft/ICraftCollection.h"
#include "platform/di/Di.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Services::Cards {
class CardModel;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionConsultationService;
class NewCollectionNavigationService;

// The copies of one card design as the card stack lists them, and how it was opened. It outlives the
// stack's scene, so the screens that open or cover the stack (product details, craft, shred, merge) meet
// here.
class NewCollectionCardStackService : public Craft::ICraftCardStack {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using Cards = std::vector<CardPtr>;
    using CardsPtr = std::shared_ptr<const Cards>;

    using Inject = Platform::Deps<NewCollectionNavigationService, NewCollectionConsultationService>;
    NewCollectionCardStackService(NewCollectionNavigationService& navigation, NewCollectionConsultationService& consultation)
        : _navigation(navigation), _consultation(consultation) {}

    // The copies read as absent until the opened stack has fetched them.
    void OpenCardStack(std::string ian, int count, bool isStandard, bool forceCraftTabWhenItemDetails, bool canShred,
                       bool craftToAlt, bool replaceScene) override;
    // Only the craft-tab flag goes: the item details clears the craft-to-alternative flag when it reads it.
    void CloseCardStack() override;
    void SetCards(CardsPtr cards) { _cardsRx->SetValue(std::move(cards)); }
    void OpenCardStackShred() { _openShredEvent.OnNext(Platform::Unit{}); }
    void FetchCards() { _fetchCardEvent.OnNext(Platform::Unit{}); }

    Platform::ReactiveProperty<bool>& Show() { return *_show; }
    Platform::ReadOnlyReactiveProperty<CardsPtr> CardsRx() const { return _cardsRx->AsReadOnly(); }
    Platform::Observable<Platform::Unit> OpenShredEvent() const { return _openShredEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> FetchCardEvent() const { return _fetchCardEvent.AsObservable(); }
    Platform::Observable<Platform::Unit> CloseCardStackEvent() const { return _closeCardStackEvent.AsObservable(); }

    std::string CurrentCardStackIan;
    bool CurrentCardIsStandard = false;
    bool ForceCraftTabWhenItemDetails = false;
    bool CraftToAlt = false;
    bool CanShred = false;

private:
    NewCollectionNavigationService& _navigation;
    NewCollectionConsultationService& _consultation;
    std::unique_ptr<Platform::ReactiveProperty<bool>> _show = std::make_unique<Platform::ReactiveProperty<bool>>(true);
    std::unique_ptr<Platform::ReactiveProperty<CardsPtr>> _cardsRx = std::make_unique<Platform::ReactiveProperty<CardsPtr>>();
    Platform::Subject<Platform::Unit> _openShredEvent;
    Platform::Subject<Platform::Unit> _fetchCardEvent;
    Platform::Subject<Platform::Unit> _closeCardStackEvent;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
