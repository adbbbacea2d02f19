/*
 * Holds the handles of the selection scene's parts and puts a narrow surface over them: player
 * input leaves as observables, and state comes in through setters.
 * NewCollectionCardsSelectionManager is the other end. Its Initialize subscribes to the events and
 * enables the grid for the opened kind, then its fetches and selection updates call the setters.
 * The choice of what to fetch, select or lock is made there and not here. The subjects exist from
 * construction, so they can be subscribed to at once.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "collection/shell/NewCollectionSelectionType.h"
#include "platform/engine/Engine.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class RectTransform;
class Text;
class Toggle;
}  // namespace VMR::Platform
namespace VMR::Core::Services::Cards {
class CardModel;
}
namespace VMR::Core::Scenes::Common {
class ToggleSwitch;
}
namespace VMR::Core::Scenes::Common::Swipe {
class SwipeAnchor;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

class NewCollectionCardsSelectionBasePoolContainer;
class NewCollectionGlobalLockSelectionCardsPoolContainer;
class NewCollectionSelectedCardsPoolContainer;
class NewCollectionDeckEditionHeptagramButtonFollow;

// The selection scene's view: the square and lock grids, the selected-cards panel, and the controls each
// kind of selection shows.
class NewCollectionCardsSelectionController : public Platform::Behaviour {
public:
    static constexpr float TITLE_OFFSET_Y = 90;

    // The scene's widgets, gathered in one value so that they are handed over together. The
    // accessors below give some of them out as raw pointers, and the manager tests each of those
    // for null before using it.
    struct Parts {
        Platform::Handle<NewCollectionCardsSelectionBasePoolContainer> Pooler;
        Platform::Handle<NewCollectionGlobalLockSelectionCardsPoolContainer> GlobalLockPooler;
        Platform::Handle<NewCollectionSelectedCardsPoolContainer> SelectedPooler;
        Platform::Handle<NewCollectionDeckEditionHeptagramButtonFollow> HeptagramFollow;
        Platform::Handle<Platform::RectTransform> NoCardsFound;
        Platform::Handle<Platform::RectTransform> LoadingSpinner;
        Platform::Handle<Platform::Button> FilterBtn;
        Platform::Handle<Common::Swipe::SwipeAnchor> ShredSwipePanel;
        Platform::Handle<Platform::RectTransform> ColumnLayout;
        Platform::Handle<Platform::RectTransform> ShredContainer;
        Platform::Handle<Platform::Button> SelectBtn;
        Platform::Handle<Platform::Toggle> SelectAllToggle;
        Platform::Handle<Platform::RectTransform> SelectAllActiveMark;
        Platform::Handle<Platform::Button> ResetBtn;
        Platform::Handle<Platform::Text> Title;
        Platform::Handle<Platform::RectTransform> TitleTransform;
        Platform::Handle<Platform::RectTransform> TitleReference;
        Platform::Handle<Platform::Text> SelectCardCount;
        Platform::Handle<Platform::Button> ShowSelectedCardsBtn;
        Platform::Handle<Platform::RectTransform> SelectedCardsPanel;
        Platform::Handle<Platform::Text> SelectedCardsPanelCount;
        Platform::Handle<Platform::Button> LeaveSelectedCardsBtn;
        Platform::Handle<Platform::Button> SeeBtn;
        Platform::Handle<Platform::Button> ValidLockBtn;
        Platform::Handle<Common::ToggleSwitch> LockStateToggleSwitch;
    };

    NewCollectionCardsSelectionController() = default;
    NewCollectionCardsSelectionController(const NewCollectionCardsSelectionController&) = delete;
    ~NewCollectionCardsSelectionController() override;
    // Replaces the whole set: a field left unset in the argument does not keep the handle it had
    // before. The argument is taken by value and moved, so a caller that passes an rvalue makes no
    // copy.
    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ToggleFilterEvent() const;
    Platform::Observable<Platform::Unit> SelectEvent() const;
    Platform::Observable<Platform::Unit> SeeEvent() const;
    Platform::Observable<Platform::Unit> ValidLockSelectionEvent() const;
    Platform::Observable<Platform::Unit> ShowShredSelectedCardsEvent() const;
    Platform::Observable<Platform::Unit> HideShredSelectedCardsEvent() const;
    Platform::Observable<Platform::Unit> ResetShredSelectionEvent() const;
    // The manager ignores the bool and selects the loaded cards whichever value arrives, so
    // emitting false does not deselect anything there.
    Platform::Observable<bool> SelectAllEvent() const { return _selectAll->AsObservable(); }
    // Nothing in the view emits it: the selected-cards grid's own clicks carry the picks.
    Platform::Observable<std::shared_ptr<Services::Cards::CardModel>> ClickOnSelectedCardEvent() const {
        return _clickOnSelectedCard->AsObservable();
    }

    // This and the four accessors after it return non-owning pointers that callers must check. The
    // manager treats a null one as a part the scene does not have and skips its subscriptions.
    NewCollectionCardsSelectionBasePoolContainer* Pooler() const;
    NewCollectionGlobalLockSelectionCardsPoolContainer* GlobalLockPooler() const;
    NewCollectionSelectedCardsPoolContainer* SelectedPooler() const;
    Common::Swipe::SwipeAnchor* ShredSwipePanel() const;
    Common::ToggleSwitch* LockStateToggleSwitch() const;

    // The kind is empty when the scene was opened without a current selection. The manager passes
    // the kind it recorded on opening, the same one it uses to pick which grid to fill, so the two
    // must stay in agreement.
    void EnablePooler(std::optional<NewCollectionSelectionType> kind);
    // Turned on at the start of each refresh and off when that refresh ends. A refresh that was
    // superseded leaves it alone, because the newer one is still loading.
    void EnableLoading(bool state);
    void DisplaySelection(NewCollectionSelectionType kind);
    void SetTitle(const std::string& text);
    void SetSelectCardCount(const std::string& text);
    // Receives the same localized count as SetSelectCardCount, in the same update, so the panel
    // and the main view do not disagree.
    void SetShredPopupSelectedCardText(const std::string& text);
    void ShowShredSelectedCards(bool show);
    void EnableSeeBtn(bool state);
    void ShowSelectAllToggle(bool show);
    void ShowShredResetAllButton(bool show);
    void OnSelectAll(bool state);
    void SetSelectAllButtonState(bool state);
    // Set after every successful first page, with false as well as true, so a message left by an
    // earlier empty result goes away.
    void ShowNoCardsFound(bool show);
    // Follows the same condition as EnableConfirmLockBtn: on when at least one card is selected,
    // off at zero.
    void EnableConfirmShredBtn(bool enable);
    void EnableConfirmLockBtn(bool enable);
    // Called on every scroll event of either grid, whether or not a new page is requested, so it
    // should stay cheap.
    void UpdateShredTitlePosition();

protected:
    void Start() override;

private:
    Parts _parts;
    // Created with the object and not in Start, so SelectAllEvent has a subject to return even if
    // it is called before the engine starts the behaviour.
    std::unique_ptr<Platform::Subject<bool>> _selectAll = std::make_unique<Platform::Subject<bool>>();
    std::unique_ptr<Platform::Subject<std::shared_ptr<Services::Cards::CardModel>>> _clickOnSelectedCard =
        std::make_unique<Platform::Subject<std::shared_ptr<Services::Cards::CardModel>>>();
    // Members are destroyed in reverse order of declaration, so this subscription ends before the
    // subjects above are freed. Keep it below them.
    Platform::Disposable _selectAllListener;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
