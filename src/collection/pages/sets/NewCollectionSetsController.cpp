/*
 * Shows and hides the parts of the sets screen, clones the set boxes from a template and exposes
 * the button clicks as streams. It takes no decisions about modes or data: a caller switches the
 * parts and listens to the events. Nearly everything goes through small helpers that look up a
 * handle first, so a part that isn't there is skipped. The boxes made by CreateSetWidget are
 * tracked in one list, which Clear uses to remove them.
 */
#include "collection/pages/sets/NewCollectionSetsController.h"

#include "collection/pages/sets/NewCollectionGlobalCardsPoolContainer.h"
#include "collection/pages/sets/SetWidget.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/StickyButtonsOnScroll.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

using namespace Platform;

namespace SetsControllerParts {

// Works for any part type that has a GetGameObject, which lets containers, buttons and the
// template share one switch. An empty handle makes the call do nothing.
template <class T>
void Show(const Handle<T>& part, bool show) {
    if (T* found = part.Get()) found->GetGameObject().SetActive(show);
}

// Without a button the caller still gets an Observable, a default-made one, and can subscribe
// without a null check.
Observable<Unit> Clicks(const Handle<Button>& part) {
    if (Button* found = part.Get()) return found->OnClickAsObservable();
    return Observable<Unit>();
}

// Back to the top, and out of the way of the other mode's scroll.
void Reset(const Handle<Common::UI::StickyButtonsOnScroll>& reset, const Handle<Common::UI::StickyButtonsOnScroll>& enable) {
    if (auto* sticky = reset.Get()) {
        sticky->ResetPosition();
        sticky->SetEnabled(false);
    }
    if (auto* sticky = enable.Get()) sticky->SetEnabled(true);
}

}  // namespace SetsControllerParts

void NewCollectionSetsController::Start() {
    // Tracking begins empty here, so a box made earlier would no longer be reached by Clear.
    _setWidgets.clear();
    SetsControllerParts::Show(_parts.SetTemplate, false);
}

SetWidget* NewCollectionSetsController::CreateSetWidget() {
    auto* source = _parts.SetTemplate.Get();
    auto* container = _parts.SetsContainer.Get();
    if (!source || !container) return nullptr;
    SetWidget& widget = Instantiate(*source, container);
    // Start hides the template, so the copy is switched on explicitly, and before Init runs.
    widget.GetGameObject().SetActive(true);
    widget.Init();
    _setWidgets.emplace_back(&widget);
    return &widget;
}

void NewCollectionSetsController::Clear() {
    for (auto& handle : _setWidgets)
        if (auto* widget = handle.Get()) {
            // Hidden first, so the box is out of sight whenever the destruction itself takes
            // effect. Handles whose widget is already gone are skipped.
            widget->GetGameObject().SetActive(false);
            Destroy(widget->GetGameObject());
        }
    _setWidgets.clear();
}

void NewCollectionSetsController::EnableGlobalCollection(bool state) { SetsControllerParts::Show(_parts.GlobalCollectionContainer, state); }
void NewCollectionSetsController::EnableSets(bool state) { SetsControllerParts::Show(_parts.SetsMainContainer, state); }
void NewCollectionSetsController::EnableCollectionSpinner(bool state) { SetsControllerParts::Show(_parts.CollectionSpinner, state); }
void NewCollectionSetsController::ShowNoCardsFound(bool show) { SetsControllerParts::Show(_parts.CollectionNoCardsFoundRect, show); }
void NewCollectionSetsController::EnableSetsLoading(bool enable) { SetsControllerParts::Show(_parts.SetsLoading, enable); }
void NewCollectionSetsController::ShowFiltersButton(bool show) { SetsControllerParts::Show(_parts.FilterButton, show); }
void NewCollectionSetsController::ShowMultiLockButton(bool show) { SetsControllerParts::Show(_parts.MultiLockButton, show); }

// Named after the side being left: entering the global mode resets and disables the sets' sticky
// buttons and enables the grid's. The next method is the mirror image, so one side is enabled at a
// time.
void NewCollectionSetsController::ResetSetsScrollPosition() { SetsControllerParts::Reset(_parts.SetsSticky, _parts.GlobalSticky); }
void NewCollectionSetsController::ResetGlobalCardsScrollPosition() { SetsControllerParts::Reset(_parts.GlobalSticky, _parts.SetsSticky); }

Observable<Unit> NewCollectionSetsController::FilterEvent() const { return SetsControllerParts::Clicks(_parts.FilterButton); }
Observable<Unit> NewCollectionSetsController::OpenDeckSelectionEvent() const { return SetsControllerParts::Clicks(_parts.DeckSelectionButton); }
Observable<Unit> NewCollectionSetsController::MultiLockClickEvent() const { return SetsControllerParts::Clicks(_parts.MultiLockButton); }

Common::ToggleSwitch* NewCollectionSetsController::ModeSwitch() const { return _parts.ModeSwitch.Get(); }
NewCollectionGlobalCardsPoolContainer* NewCollectionSetsController::Pooler() const { return _parts.Pooler.Get(); }

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
