/*
 * Passes calls from the filter logic on to the panel's sections and turns two button clicks into
 * events. Awake ties the reset and expand buttons to the subjects behind the public observables;
 * the other methods run the opposite way, from a caller to the sections. A part is looked up
 * through its handle at the moment of use, so a section absent from the scene is skipped and the
 * rest still get the call. No filter values are kept here.
 */
#include "collection/shell/filters/NewCollectionFilterUIController.h"

#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

void NewCollectionFilterUIController::Awake() {
    // The callbacks hold this, so their subscriptions go into _subscriptions, which both OnDestroy
    // and the destructor dispose; one left alive would write to a destroyed subject.
    if (auto* reset = _parts.ResetButton.Get())
        _subscriptions.Add(reset->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _clearFilters.OnNext(Platform::Unit{}); }));
    if (auto* expand = _parts.ExpandFullPanelFromShortcutButton.Get())
        _subscriptions.Add(expand->OnClickAsObservable().Subscribe([this](const Platform::Unit&) { _expand.OnNext(Platform::Unit{}); }));
}

void NewCollectionFilterUIController::SetCanvasVisible(bool visible) {
    for (auto* canvas : {_parts.Canvas.Get(), _parts.QuickAccessCanvas.Get()})
        if (canvas) canvas->SetActive(visible);
}

void NewCollectionFilterUIController::ShowShortcuts(bool state, bool showElements, bool showPowerRange, bool showName, bool showNature,
                                                    bool showAdvancement, bool showRank, bool showFoil, bool showGrade,
                                                    bool showExpandFullFilterPanel) {
    if (auto* bar = _parts.ShortcutPanel.Get()) bar->SetActive(state);
    // Sections are told even when state is false: with state false and showElements true, Element
    // gets false, so no group stays displayed from an earlier call.
    if (auto* section = Element()) section->DisplayElementFilterShortcuts(state && showElements);
    if (auto* section = PowerRange()) section->DisplayPowerRangeFilterShortcuts(state && showPowerRange);
    if (auto* section = Name()) section->DisplayNameFilterShortcut(state && showName);
    if (auto* section = Nature()) section->DisplayNatureFilterShortcuts(state && showNature);
    if (auto* section = Advancement()) section->DisplayAdvancementFilterShortcuts(state && showAdvancement);
    // The foil flag drives the Quality section. In the parameter list showRank comes before
    // showFoil, and as all flags are plain bools the compiler can't catch a swapped pair.
    if (auto* section = Quality()) section->DisplayQualityFiltersShortcuts(state && showFoil);
    if (auto* section = Rank()) section->DisplayRankFilterShortcuts(state && showRank);
    if (auto* section = Grade()) section->DisplayGradeFilterShortcuts(state && showGrade);
    if (auto* holder = _parts.OpenFullFilterPanel.Get()) holder->SetActive(state && showExpandFullFilterPanel);
}

// Works both ways: a true option shows a section again that an earlier call hid. Rank has no
// option here and keeps its state.
void NewCollectionFilterUIController::DisableMainFiltersSelection(const NewCollectionUIFiltersOptions& options) {
    if (auto* section = Name()) section->DisplayFilter(options.ShowName);
    if (auto* section = Element()) section->DisplayFilter(options.ShowElement);
    if (auto* section = Rune()) section->DisplayFilter(options.ShowRune);
    if (auto* section = PowerRange()) section->DisplayFilter(options.ShowPowerRange);
    if (auto* section = Rarity()) section->DisplayFilter(options.ShowRarity);
    if (auto* section = Grade()) section->DisplayFilter(options.ShowGrade);
    if (auto* section = Collection()) section->DisplayFilter(options.ShowCollection);
    if (auto* section = Possession()) section->DisplayFilter(options.ShowPossession);
    if (auto* section = Advancement()) section->DisplayFilter(options.ShowAdvancement);
    if (auto* section = Nature()) section->DisplayFilter(options.ShowNature);
    if (auto* section = Quality()) section->DisplayFilter(options.ShowQuality);
    if (auto* section = Settings()) section->ShowSettings(options.ShowSettings);
}

void NewCollectionFilterUIController::Clear() {
    // Takes away selections and leaves visibility alone, so hidden sections are cleared too.
    // Settings is not touched.
    if (auto* section = Name()) section->ClearMain();
    if (auto* section = Element()) section->Clear();
    if (auto* section = Rune()) section->Clear();
    if (auto* section = PowerRange()) section->Clear();
    if (auto* section = Rarity()) section->Clear();
    if (auto* section = Grade()) section->Clear();
    if (auto* section = Collection()) section->Clear();
    if (auto* section = Possession()) section->Clear();
    if (auto* section = Advancement()) section->Clear();
    if (auto* section = Nature()) section->Clear();
    if (auto* section = Quality()) section->Clear();
    if (auto* section = Rank()) section->Clear();
}

void NewCollectionFilterUIController::FocusResearchInputField() {
    if (auto* section = Name()) section->FocusInputField();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
