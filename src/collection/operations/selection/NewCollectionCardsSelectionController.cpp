/*
 * Drives the widgets of the selection view: it shows or hides the parts that suit the selection
 * kind, sets texts, and exposes button clicks as observables. It decides nothing about the
 * selection itself; callers subscribe to the events and call the setters in answer. Parts are
 * reached through handles that are checked on use, so a layout may leave some of them out. The
 * select-all toggle is the one control it listens to itself, from `Start` until destruction.
 */
#include "collection/operations/selection/NewCollectionCardsSelectionController.h"

#include "collection/operations/selection/NewCollectionCardsSelectionBasePoolContainer.h"
#include "collection/operations/selection/NewCollectionGlobalLockSelectionCardsPoolContainer.h"
#include "collection/operations/selection/NewCollectionSelectedCardsPoolContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui/swipe/SwipeAnchor.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View {

using namespace Platform;
using Kind = NewCollectionSelectionType;

namespace CardsSelectionViewParts {

// Switches the whole game object of the part, so its children go with it. A missing part is
// skipped.
template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

// The button is looked up at the time of the call. Asking before the handle is set returns a
// default observable, which does not become connected to the button later.
Observable<Unit> ClicksOf(const Handle<Button>& part) {
    if (Button* button = part.Get()) return button->OnClickAsObservable();
    return Observable<Unit>();
}

void Interactable(const Handle<Button>& part, bool enable) {
    if (Button* button = part.Get()) button->SetInteractable(enable);
}

}  // namespace CardsSelectionViewParts

namespace P = CardsSelectionViewParts;

// The listener captures `this`, so it must not outlive the controller.
NewCollectionCardsSelectionController::~NewCollectionCardsSelectionController() { _selectAllListener.Dispose(); }

// Toggle changes made before this point are not passed on, because the subscription begins here.
void NewCollectionCardsSelectionController::Start() {
    if (Toggle* toggle = _parts.SelectAllToggle.Get())
        _selectAllListener = toggle->OnValueChangedAsObservable().Subscribe([this](const bool& value) { OnSelectAll(value); });
}

Observable<Unit> NewCollectionCardsSelectionController::ToggleFilterEvent() const { return P::ClicksOf(_parts.FilterBtn); }
Observable<Unit> NewCollectionCardsSelectionController::SelectEvent() const { return P::ClicksOf(_parts.SelectBtn); }
Observable<Unit> NewCollectionCardsSelectionController::SeeEvent() const { return P::ClicksOf(_parts.SeeBtn); }
Observable<Unit> NewCollectionCardsSelectionController::ValidLockSelectionEvent() const { return P::ClicksOf(_parts.ValidLockBtn); }
Observable<Unit> NewCollectionCardsSelectionController::ShowShredSelectedCardsEvent() const {
    return P::ClicksOf(_parts.ShowSelectedCardsBtn);
}
Observable<Unit> NewCollectionCardsSelectionController::HideShredSelectedCardsEvent() const {
    return P::ClicksOf(_parts.LeaveSelectedCardsBtn);
}
Observable<Unit> NewCollectionCardsSelectionController::ResetShredSelectionEvent() const { return P::ClicksOf(_parts.ResetBtn); }

// The part getters return null when the part is absent, so callers need to check.
NewCollectionCardsSelectionBasePoolContainer* NewCollectionCardsSelectionController::Pooler() const { return _parts.Pooler.Get(); }
NewCollectionGlobalLockSelectionCardsPoolContainer* NewCollectionCardsSelectionController::GlobalLockPooler() const {
    return _parts.GlobalLockPooler.Get();
}
NewCollectionSelectedCardsPoolContainer* NewCollectionCardsSelectionController::SelectedPooler() const { return _parts.SelectedPooler.Get(); }
Common::Swipe::SwipeAnchor* NewCollectionCardsSelectionController::ShredSwipePanel() const { return _parts.ShredSwipePanel.Get(); }
Common::ToggleSwitch* NewCollectionCardsSelectionController::LockStateToggleSwitch() const { return _parts.LockStateToggleSwitch.Get(); }

// Exactly one of the two grids is meant to be active. Without a kind, `lock` is false and the
// square grid is shown, as it is for every kind except `Lock`.
void NewCollectionCardsSelectionController::EnablePooler(std::optional<Kind> kind) {
    const bool lock = kind && *kind == Kind::Lock;
    // The grids' scroll views carry them.
    if (auto* square = _parts.Pooler.Get()) square->GetGameObject().SetActive(!lock);
    if (auto* locks = _parts.GlobalLockPooler.Get()) locks->GetGameObject().SetActive(lock);
}

void NewCollectionCardsSelectionController::EnableLoading(bool state) { P::Show(_parts.LoadingSpinner, state); }

// Sets the starting visibility for a kind. For `Merge`, the title and `SeeBtn` are shown while the
// shred and lock parts and the filter are hidden; for `Lock`, the title, filter, `ValidLockBtn`
// and lock switch are shown. A kind outside the four tested here keeps only the filter.
void NewCollectionCardsSelectionController::DisplaySelection(Kind kind) {
    const bool shred = kind == Kind::Shred;
    const bool pick = kind == Kind::Merge || kind == Kind::Awaken;
    const bool lock = kind == Kind::Lock;
    P::Show(_parts.SelectBtn, shred);
    P::Show(_parts.Title, shred || pick || lock);
    P::Show(_parts.ShredContainer, shred);
    // `EnableSeeBtn` writes the same active state, so a caller that wants the button hidden for a
    // pick has to call it after `DisplaySelection`.
    P::Show(_parts.SeeBtn, pick);
    P::Show(_parts.FilterBtn, !pick);
    P::Show(_parts.ValidLockBtn, lock);
    P::Show(_parts.LockStateToggleSwitch, lock);
}

void NewCollectionCardsSelectionController::SetTitle(const std::string& text) {
    if (Text* title = _parts.Title.Get()) title->SetText(text);
}
void NewCollectionCardsSelectionController::SetSelectCardCount(const std::string& text) {
    if (Text* count = _parts.SelectCardCount.Get()) count->SetText(text);
}
void NewCollectionCardsSelectionController::SetShredPopupSelectedCardText(const std::string& text) {
    if (Text* count = _parts.SelectedCardsPanelCount.Get()) count->SetText(text);
}
// A click on the show or leave button does not move the panel by itself; whoever subscribes to
// those events calls this.
void NewCollectionCardsSelectionController::ShowShredSelectedCards(bool show) { P::Show(_parts.SelectedCardsPanel, show); }
void NewCollectionCardsSelectionController::EnableSeeBtn(bool state) { P::Show(_parts.SeeBtn, state); }
void NewCollectionCardsSelectionController::ShowSelectAllToggle(bool show) { P::Show(_parts.SelectAllToggle, show); }
void NewCollectionCardsSelectionController::ShowShredResetAllButton(bool show) { P::Show(_parts.ResetBtn, show); }

// The mark is updated before the value is published, so a subscriber that calls
// `SetSelectAllButtonState` in response has the last word.
void NewCollectionCardsSelectionController::OnSelectAll(bool state) {
    SetSelectAllButtonState(state);
    _selectAll->OnNext(state);
}

// Changes only the mark. The toggle keeps its own value and nothing is published, so this can
// follow the selection without triggering another select-all.
void NewCollectionCardsSelectionController::SetSelectAllButtonState(bool state) { P::Show(_parts.SelectAllActiveMark, state); }
void NewCollectionCardsSelectionController::ShowNoCardsFound(bool show) { P::Show(_parts.NoCardsFound, show); }
// Only the button's interactability changes here; its visibility stays with `DisplaySelection`.
void NewCollectionCardsSelectionController::EnableConfirmShredBtn(bool enable) { P::Interactable(_parts.SelectBtn, enable); }
void NewCollectionCardsSelectionController::EnableConfirmLockBtn(bool enable) { P::Interactable(_parts.ValidLockBtn, enable); }

void NewCollectionCardsSelectionController::UpdateShredTitlePosition() {
    auto* title = _parts.TitleTransform.Get();
    auto* reference = _parts.TitleReference.Get();
    if (!title || !reference) return;
    const Vector2 anchored = reference->AnchoredPosition();
    // Computed from the reference and not from the title's current place, so repeated calls do not
    // add up the offset. With the reference at (10, 40), the title goes to x 10 and y 40 +
    // `TITLE_OFFSET_Y`. It does not follow the reference afterwards, so a move of the reference
    // needs another call.
    title->SetLocalPosition({anchored.x, anchored.y + TITLE_OFFSET_Y, 0});
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardsSelection::View
