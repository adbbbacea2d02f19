#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/models/DeckModel.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::UI {
class Clickable;
}
namespace VMR::Core::Services::Cards {
class NewCardUIDisplayer;
}
namespace VMR::Core::Scenes::Common::UI {
class ExtendedScrollRect;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent {

class NewCollectionDeckCardSlotWidget;
class NewCollectionDeckContentFavoriteCardPoolContainer;

// The deck page's main view: the name field, the thirty card slots, the three blast slots, the power and
// the card count with its warning when the deck is not complete, the element wheel, the showcased card
// with its selection list, and the page's own popups.
class NewCollectionDeckContentController : public Platform::Behaviour {
public:
    static constexpr int SLOT_COUNT = 30;
    static constexpr std::string_view CARD_COUNT_FORMAT = "{0}/30";

    struct BlastSlot {
        Platform::Handle<Platform::GameObject> EmptyContainer;
        Platform::Handle<Platform::Button> Button;
        Platform::Handle<Platform::GameObject> FilledContainer;
        Platform::Handle<Platform::Image> Img;
        // The blast's name under its icon.
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::Text> Level;
        Platform::Handle<Platform::GameObject> Warning;
        Platform::Handle<Platform::Button> EditBtn;
    };
    struct Parts {
        Platform::Handle<Platform::InputField> DeckNameInput;
        std::vector<Platform::Handle<NewCollectionDeckCardSlotWidget>> CardSlots;
        std::vector<BlastSlot> BlastSlots;
        Platform::Handle<Platform::Text> DeckPowerText;
        Platform::Handle<Platform::Text> CardCountText;
        Platform::Handle<Platform::RectTransform> CardCountWarning;
        Platform::Handle<Platform::Button> OpenCardsEditionBtn;
        // The card list's scroll view: while it is dragged the editor button takes no tap.
        Platform::Handle<Core::Scenes::Common::UI::ExtendedScrollRect> CardsScroll;
        Platform::Handle<Platform::GameObject> HeptagramContainer;
        Platform::Handle<Platform::Button> HeptagramBtn;
        Platform::Handle<Core::UI::Clickable> HeptagramBackgroundBtn;
        Platform::Handle<Platform::GameObject> FavoriteCardEmptyStateContainer;
        Platform::Handle<Platform::GameObject> FavoriteCardFilledStateContainer;
        Platform::Handle<Platform::Button> FavoriteCardMainEditBtn;
        Platform::Handle<Platform::Button> FavoriteCardEditBtn;
        Platform::Handle<Services::Cards::NewCardUIDisplayer> FavoriteCardPreviewDisplayer;
        Platform::Handle<Services::Cards::NewCardUIDisplayer> FavoriteCardDisplayer;
        Platform::Handle<Platform::GameObject> FavoriteCardSelectionContainer;
        Platform::Handle<NewCollectionDeckContentFavoriteCardPoolContainer> FavoriteCardPooler;
        Platform::Handle<Platform::Button> CloseFavoriteCardSelectionBtn;
        Platform::Handle<Platform::GameObject> NoCardsForShowcasedSelectionPopupContainer;
        Platform::Handle<Platform::Button> CloseNoCardsForShowcasedSelectionPopupBtn;
        Platform::Handle<Platform::GameObject> DeckListFullPopupContainer;
        Platform::Handle<Platform::Button> CloseDeckListFullBtn;
        Platform::Handle<Platform::GameObject> DeckLockedPopupContainer;
        Platform::Handle<Platform::Button> CloseDeckLockedPopupBtn;
    };

    NewCollectionDeckContentController() = default;
    NewCollectionDeckContentController(const NewCollectionDeckContentController&) = delete;
    ~NewCollectionDeckContentController() override { _subscriptions.Dispose(); }
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    // Every slot empty, the blast slots empty, the totals at zero.
    void Clear();
    // The first slot without a card, marked filled; none once all are taken.
    NewCollectionDeckCardSlotWidget* GetNextEmptySlot();
    void SetDeckName(const std::optional<std::string>& name);
    // Slot i shows the blast of level i + 1, its level text from the "{0}" text; an empty slot shows its
    // warning mark. Nothing changes for no list.
    void SetBlastIcons(const std::shared_ptr<DeckModel::SpecialAttackList>& blasts, const std::string& levelLocKey);
    void SetDeckPower(const std::string& text);
    void SetDeckCardCount(const std::string& text);
    void ShowCardCountWarning(bool show);
    void ShowDeckListFullPopup(bool show);
    void ShowDeckLockedPopup(bool show);
    void ShowHeptagram(bool show);
    // The filled showcase when the deck has a showcased card, the empty one otherwise.
    void SetFavoriteCardDisplayState(bool hasCard);
    void ShowFavoriteCardSelection(bool show);
    void ShowNoCardsForShowcasedSelectionPopup(bool show);
    Services::Cards::NewCardUIDisplayer* FavoriteCardDisplayer() const;
    Services::Cards::NewCardUIDisplayer* FavoriteCardPreviewDisplayer() const;
    NewCollectionDeckContentFavoriteCardPoolContainer* FavoriteCardPooler() const;

    // The whole text of the name field, on its submit.
    Platform::Observable<std::string> DeckNameChangedEvent() const { return _deckNameChanged.AsObservable(); }
    // The blast slot clicked: 0, 1 or 2.
    Platform::Observable<int> OpenBlastSelectionEvent() const { return _openBlastSelection.AsObservable(); }
    Platform::Observable<Platform::Unit> CloseDeckLockedPopupEvent() const { return _closeDeckLocked.AsObservable(); }
    Platform::Observable<Platform::Unit> OpenCardsEditionEvent() const { return _openCardsEdition.AsObservable(); }
    Platform::Observable<Platform::Unit> ShowHeptagramEvent() const { return _showHeptagram.AsObservable(); }
    Platform::Observable<Platform::Unit> HideHeptagramEvent() const { return _hideHeptagram.AsObservable(); }
    // Either edit button of the showcased card.
    Platform::Observable<Platform::Unit> OnOpenFavoriteCardSelectionEvent() const { return _openFavoriteCardSelection.AsObservable(); }
    Platform::Observable<Platform::Unit> CloseFavoriteCardSelectionEvent() const { return _closeFavoriteCardSelection.AsObservable(); }

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Parts _parts;
    Platform::Subject<std::string> _deckNameChanged;
    Platform::Subject<int> _openBlastSelection;
    Platform::Subject<Platform::Unit> _closeDeckLocked;
    Platform::Subject<Platform::Unit> _openCardsEdition;
    Platform::Subject<Platform::Unit> _showHeptagram;
    Platform::Subject<Platform::Unit> _hideHeptagram;
    Platform::Subject<Platform::Unit> _openFavoriteCardSelection;
    Platform::Subject<Platform::Unit> _closeFavoriteCardSelection;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::DeckContent
