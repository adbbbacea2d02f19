#pragma once

#include <memory>
#include <string>
#include <vector>

#include "cards/CardModel.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Services::Cards {
class SquareCardUIDisplayer;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition {

class NewCollectionDeckEditionCardsPoolContainer;

// The editor's view: the pool grid, the strip of deck slots made from a template, the count and power,
// the save, reset, auto-deck and filter buttons, the element wheel and the deck-locked panel. It decides
// nothing: clicks become events, the manager calls the setters.
class NewCollectionDeckEditionController : public Platform::Behaviour {
public:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;

    struct Parts {
        Platform::Handle<Platform::Button> ResetBtn, AutoDeckBtn, HeptagramBtn, SaveBtn, FilterBtn;
        Platform::Handle<Platform::RectTransform> SlotContainer;
        Platform::Handle<Services::Cards::SquareCardUIDisplayer> SlotTemplate;
        Platform::Handle<Platform::Text> DeckPowerText, CardCountText;
        Platform::Handle<NewCollectionDeckEditionCardsPoolContainer> CardListPooler;
        Platform::Handle<Platform::GameObject> NoCardsFoundPanel;
        Platform::Handle<Platform::GameObject> HeptagramContainer;
        Platform::Handle<UI::Clickable> HeptagramBackgroundBtn;
        Platform::Handle<Platform::GameObject> DeckLockedPopup;
        Platform::Handle<Platform::Button> CloseDeckLockedPopupBtn;
    };

    NewCollectionDeckEditionController() = default;
    NewCollectionDeckEditionController(const NewCollectionDeckEditionController&) = delete;
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ResetEvent() const { return _reset.AsObservable(); }
    Platform::Observable<Platform::Unit> AutoDeckEvent() const { return _autoDeck.AsObservable(); }
    Platform::Observable<Platform::Unit> SaveDeckEvent() const { return _save.AsObservable(); }
    Platform::Observable<Platform::Unit> OpenFiltersEvent() const { return _openFilters.AsObservable(); }
    Platform::Observable<Platform::Unit> CloseDeckLockedPopupEvent() const { return _closeDeckLocked.AsObservable(); }
    // The slot's card; none for an empty slot.
    Platform::Observable<CardPtr> ClickOnSelectedCardEvent() const { return _clickOnSelected.AsObservable(); }
    Platform::Observable<bool> ShowHeptagramEvent() const { return _showHeptagram.AsObservable(); }

    void ShowSaveDeckButton(bool show);
    void ShowNoCardsFound(bool show);
    void ShowHeptagram(bool show);
    void ShowDeckLockedPopup(bool show);
    void EnableAutoDeckButton(bool enabled);
    void SetDeckPower(const std::string& text);
    void SetCardCount(const std::string& text);
    // One more slot of the strip, holding card (none for an empty slot); its view, for the painting.
    Services::Cards::SquareCardUIDisplayer* CreateWidgetForDeck(const CardPtr& card);
    void ClearSelection();
    const std::vector<Platform::Handle<Services::Cards::SquareCardUIDisplayer>>& Slots() const { return _slots; }
    NewCollectionDeckEditionCardsPoolContainer* CardListPooler() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Parts _parts;
    std::vector<Platform::Handle<Services::Cards::SquareCardUIDisplayer>> _slots;
    Platform::CompositeDisposable _subscriptions;
    Platform::CompositeDisposable _slotSubscriptions;
    Platform::Subject<Platform::Unit> _reset, _autoDeck, _save, _openFilters, _closeDeckLocked;
    Platform::Subject<CardPtr> _clickOnSelected;
    Platform::Subject<bool> _showHeptagram;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckEdition
