/*
 * Holds the scene parts of the filter panel and gives the filter logic one place to reach them.
 * The parts must be set before Awake, which reads the two buttons once and subscribes to them.
 * Clicks then leave through two subjects as events without a value, while section clicks are not
 * relayed: a caller takes a section from its accessor and subscribes there. Ending the object, by
 * OnDestroy or by the destructor, ends the button subscriptions.
 */
#pragma once

#include "collection/shell/filters/NewCollectionFilterSections.h"
#include "collection/shell/filters/NewCollectionNameFilter.h"
#include "collection/shell/filters/NewCollectionUIFiltersOptions.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
}

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The panel's content: every section, the name search, the quick-filter bar and the reset button.
class NewCollectionFilterUIController : public Platform::Behaviour {
public:
    // Handles to objects this class does not own. One may be empty, so code that reads it tests
    // the result of Get() first.
    struct Parts {
        Platform::Handle<NewCollectionNameFilter> Name;
        Platform::Handle<NewCollectionElementFilter> Element;
        Platform::Handle<NewCollectionRunesFilter> Rune;
        Platform::Handle<NewCollectionPowerRangeFilter> PowerRange;
        Platform::Handle<NewCollectionRarityFilter> Rarity;
        Platform::Handle<NewCollectionGradeFilter> Grade;
        Platform::Handle<NewCollectionCollectionFilter> Collection;
        Platform::Handle<NewCollectionPossessionFilter> Possession;
        Platform::Handle<NewCollectionAdvancementFilter> Advancement;
        Platform::Handle<NewCollectionNatureFilter> Nature;
        Platform::Handle<NewCollectionQualityFilter> Quality;
        Platform::Handle<NewCollectionRankFilter> Rank;
        Platform::Handle<NewCollectionSettings> Settings;
        Platform::Handle<Platform::GameObject> Canvas;
        Platform::Handle<Platform::GameObject> QuickAccessCanvas;
        // The shortcut bar as a whole; ShowShortcuts switches it by state alone, before the groups
        // on it.
        Platform::Handle<Platform::GameObject> ShortcutPanel;
        Platform::Handle<Platform::Button> ExpandFullPanelFromShortcutButton;
        // The holder object that is shown or hidden, apart from the button above, whose clicks are
        // listened to.
        Platform::Handle<Platform::GameObject> OpenFullFilterPanel;
        Platform::Handle<Platform::Button> ResetButton;
    };
    // Disposes here as well as in OnDestroy, which covers an object destroyed without that call.
    ~NewCollectionFilterUIController() override { _subscriptions.Dispose(); }
    // A button set after Awake is not subscribed to, whereas a replaced section or canvas is
    // picked up at the next call.
    void SetParts(Parts parts) { _parts = std::move(parts); }

    // This accessor and those below resolve the handle anew on each call and may return null; test
    // the pointer, and don't keep it for later.
    NewCollectionNameFilter* Name() const { return _parts.Name.Get(); }
    NewCollectionElementFilter* Element() const { return _parts.Element.Get(); }
    NewCollectionRunesFilter* Rune() const { return _parts.Rune.Get(); }
    NewCollectionPowerRangeFilter* PowerRange() const { return _parts.PowerRange.Get(); }
    NewCollectionRarityFilter* Rarity() const { return _parts.Rarity.Get(); }
    NewCollectionGradeFilter* Grade() const { return _parts.Grade.Get(); }
    NewCollectionCollectionFilter* Collection() const { return _parts.Collection.Get(); }
    NewCollectionPossessionFilter* Possession() const { return _parts.Possession.Get(); }
    NewCollectionAdvancementFilter* Advancement() const { return _parts.Advancement.Get(); }
    NewCollectionNatureFilter* Nature() const { return _parts.Nature.Get(); }
    NewCollectionQualityFilter* Quality() const { return _parts.Quality.Get(); }
    NewCollectionRankFilter* Rank() const { return _parts.Rank.Get(); }
    NewCollectionSettings* Settings() const { return _parts.Settings.Get(); }

    // The reset button.
    Platform::Observable<Platform::Unit> ClearFiltersEvent() const { return _clearFilters.AsObservable(); }
    // The bar's expand button.
    Platform::Observable<Platform::Unit> OpenFilterFullPanelFromShortcut() const { return _expand.AsObservable(); }

    void SetCanvasVisible(bool visible);
    // A group shows only when state and its own flag are both true.
    void ShowShortcuts(bool state, bool showElements, bool showPowerRange, bool showName, bool showNature, bool showAdvancement,
                       bool showRank, bool showFoil, bool showGrade, bool showExpandFullFilterPanel);
    // Shows as well as hides, following the option of each section.
    void DisableMainFiltersSelection(const NewCollectionUIFiltersOptions& options);
    // The name fields emptied, then every section deselected.
    void Clear();
    void FocusResearchInputField();

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    Parts _parts;
    Platform::Subject<Platform::Unit> _clearFilters;
    Platform::Subject<Platform::Unit> _expand;
    // Declared after the subjects and so destroyed before them, since members go in reverse order;
    // the callbacks it holds write to those subjects.
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
