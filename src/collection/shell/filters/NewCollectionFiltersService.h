/*
 * Joins the screens that need card filters to the panel that edits them, without either knowing
 * the other. Filter models and the open and preset states are reactive properties, which hold a
 * current value; requests such as clearing the toggles or refreshing the panel go out through
 * subjects, and the service keeps no copy of them. Callers choose a feature, optionally set an
 * option with forbidden values, then use the setters. Initialize() must come before any filter
 * work, and subscriptions belong after it because it replaces the properties made at construction.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/filters/NewCollectionFiltersModel.h"
#include "collection/shell/filters/FilterRelatedFeature.h"
#include "collection/shell/filters/FilterShortcutPreset.h"
#include "collection/shell/filters/MainFiltersPreset.h"
#include "collection/shell/filters/NewCollectionFilterOption.h"
#include "collection/shell/filters/NewCollectionFiltersRarityOptions.h"
#include "contracts/api/records/CardBattleSortOrder.h"
#include "contracts/common/CommonEnums.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Services::Navigation {
// Declared only, since this header needs no more than a reference; the full type is included where
// the subscription is made.
class NavigationService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The collection-wide hub of card filters: one observable model per screen family, the family the
// criterion setters work on, and the requests screens make of the filter panel. Models are held by
// pointer and never edited once published, so every change is a new model and always publishes.
class NewCollectionFiltersService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using ModelPtr = std::shared_ptr<const NewCollectionFiltersModel>;
    using RarityTable = std::map<DTO::TcgCommon::CardRarity, bool>;

    using Inject = Platform::Deps<Services::Navigation::NavigationService>;
    explicit NewCollectionFiltersService(Services::Navigation::NavigationService& navigation);
    ~NewCollectionFiltersService() override;
    // The scene-change subscription points back at this one object, and a copy would not be the
    // one it calls.
    NewCollectionFiltersService(const NewCollectionFiltersService&) = delete;
    NewCollectionFiltersService& operator=(const NewCollectionFiltersService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Makes feature current; a subscriber gets the current model at once.
    Platform::ReadOnlyReactiveProperty<ModelPtr> GetFiltersOf(FilterRelatedFeature feature);
    FilterRelatedFeature CurrentFeature() const { return _currentFeature; }
    // Publishes nothing; it only redirects the setters and CurrentFilters().
    void SetCurrentFeature(FilterRelatedFeature feature) { _currentFeature = feature; }
    // Absent before initialisation.
    ModelPtr CurrentFilters() const;
    // Publishes a copy of filter less what the option forbids, and makes feature current.
    void ApplyTo(const NewCollectionFiltersModel* filter, FilterRelatedFeature feature);
    // Uses the option it is given, not the stored one, and publishes nothing. The result is not
    // const, so a caller can still edit it before passing it to ApplyTo().
    static std::shared_ptr<NewCollectionFiltersModel> CreateNewFilter(const NewCollectionFiltersModel* filter,
                                                                      const std::optional<NewCollectionFilterOption>& option);
    // Makes feature current as well, even when it has no model.
    void ResetFilterOf(FilterRelatedFeature feature);

    // Each setter replaces its whole field instead of adding to it, so an empty list clears that
    // criterion while the others stay. They do nothing while the current feature has no model.
    void SetCardName(std::string cardName);
    void SetElements(std::vector<DTO::TcgCommon::CardElement> colors);
    void SetRunes(std::vector<DTO::TcgCommon::ECardRune> runes);
    void SetPowerRanges(std::vector<RangeType> ranges);
    void SetRarities(std::vector<DTO::TcgCommon::CardRarity> rarities);
    void SetGrades(std::vector<DTO::TcgCommon::CardGrade> grades);
    void SetCollections(std::vector<CollectionType> collections);
    void SetPossession(std::vector<PossessionType> possessions);
    void SetAdvancement(std::vector<DTO::TcgCommon::CardAdvancement> advancementTypes);
    void SetNature(std::vector<NatureType> natures);
    void SetQuality(std::vector<QualityType> qualities);
    void SetRanks(std::vector<RankType> ranks);
    void SetSortOrder(std::vector<DTO::TcgApi::CardBattleSortOrder> sort);

    const std::optional<NewCollectionFilterOption>& Option() const { return _option; }
    // Takes effect at the next ApplyTo() or setter call; the models already published keep their
    // values until then.
    void SetOption(std::optional<NewCollectionFilterOption> option) { _option = std::move(option); }
    // Stores the option like SetOption(), but also drops the current feature's selections by
    // publishing a default model.
    void SetNewFilter(std::optional<NewCollectionFilterOption> option);

    void Open() { _isMainOpened->SetValue(true); }
    void Close() { _isMainOpened->SetValue(false); }
    void ShowFilterShortcut(FilterShortcutPreset preset) { _shortcutPreset->SetValue(preset); }
    void ChangeMainFiltersShowState(MainFiltersPreset preset) { _mainFiltersPreset->SetValue(preset); }
    void ChangeGradeFilterSpritesFromCardRarity(DTO::TcgCommon::CardRarity rarity) { _onChangeCardGradeSprites.OnNext(rarity); }
    void ChangeAvailableCardRaritiesOnContext(const NewCollectionFiltersRarityOptions& rarities);
    // Only sends the model to the listeners. The stored models do not change, so a caller that
    // wants it in force must also call ApplyTo().
    void RefreshUIWithFilters(ModelPtr model) { _refreshUIWithFilters.OnNext(model); }
    // Asks listeners to clear their selections; the filter models are left alone. Initialize()
    // ties this to the scene change, and it can be called directly too.
    void ClearFiltersSelections() { _clearUIOnSceneChange.OnNext(Platform::Unit{}); }

    Platform::ReadOnlyReactiveProperty<bool> IsMainOpened() const { return _isMainOpened->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<MainFiltersPreset> MainFiltersPresetRequested() const { return _mainFiltersPreset->AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<FilterShortcutPreset> ShortcutPresetRequested() const { return _shortcutPreset->AsReadOnly(); }
    Platform::Observable<Platform::Unit> ClearUIOnSceneChange() const { return _clearUIOnSceneChange.AsObservable(); }
    Platform::Observable<DTO::TcgCommon::CardRarity> OnChangeCardGradeSpritesEvent() const { return _onChangeCardGradeSprites.AsObservable(); }
    Platform::Observable<RarityTable> OnAvailableCardRaritiesOnContextChangedEvent() const {
        return _onAvailableCardRarities.AsObservable();
    }
    Platform::Observable<ModelPtr> RefreshUIWithFiltersEvent() const { return _refreshUIWithFilters.AsObservable(); }

private:
    // Copies the current model, lets change edit one field, and applies the copy to the current feature.
    template <class Change>
    void ChangeCurrent(Change change);

    Services::Navigation::NavigationService& _nav;
    // Empty until Initialize(), which is why every lookup handles a missing entry.
    std::map<FilterRelatedFeature, std::unique_ptr<Platform::ReactiveProperty<ModelPtr>>> _filters;
    // Shared by all callers: the last one to move it decides which model the setters change.
    FilterRelatedFeature _currentFeature = FilterRelatedFeature::GLOBAL_LIST;
    // One option for all features, not one per feature; absent means nothing is forbidden.
    std::optional<NewCollectionFilterOption> _option;
    // This and the two preset properties exist from construction, so Open(), Close() and the
    // accessors never meet a null pointer before Initialize().
    std::unique_ptr<Platform::ReactiveProperty<bool>> _isMainOpened = std::make_unique<Platform::ReactiveProperty<bool>>(false);
    std::unique_ptr<Platform::ReactiveProperty<MainFiltersPreset>> _mainFiltersPreset =
        std::make_unique<Platform::ReactiveProperty<MainFiltersPreset>>(MainFiltersPreset::NONE);
    std::unique_ptr<Platform::ReactiveProperty<FilterShortcutPreset>> _shortcutPreset =
        std::make_unique<Platform::ReactiveProperty<FilterShortcutPreset>>(FilterShortcutPreset::NONE);
    Platform::Subject<Platform::Unit> _clearUIOnSceneChange;
    Platform::Subject<DTO::TcgCommon::CardRarity> _onChangeCardGradeSprites;
    Platform::Subject<RarityTable> _onAvailableCardRarities;
    Platform::Subject<ModelPtr> _refreshUIWithFilters;
    // Set in Initialize(), and released by both Dispose() and the destructor.
    Platform::Disposable _sceneChange;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
