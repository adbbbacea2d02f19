/*
 * Holds the rules for reading a criterion list and joins the filter views to the services behind
 * them. ToggleFilter works out the next list after a click, and ApplyFilters walks a list so that
 * each value can be shown on its view. Both rely on the caller to pass the full set of values, one
 * as a count and the other as a vector. Redraws go through OnFilterChange, whichever way the model
 * arrives. The services come in through the constructor and are kept by reference, so they must
 * outlive the manager.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/GlobalCardExtrasService.h"
#include "cards/filters/QualityType.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/filters/FilterShortcutPreset.h"
#include "collection/shell/filters/MainFiltersPreset.h"
#include "collection/shell/filters/NewCollectionFilterUIController.h"
#include "collection/shell/filters/NewCollectionFiltersController.h"
#include "collection/shell/filters/NewCollectionFiltersRarityOptions.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/filters/NewCollectionUIFiltersOptions.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "shell/back/BackService.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {


// The filter panel's logic: every toggle click becomes a new list of one criterion for the hub, and the
// panel is redrawn from whatever model the hub publishes. It holds no filter of its own.
class NewCollectionFiltersManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr double NAME_WAIT_SECONDS = 0.3;
    static constexpr std::string_view ITEM_DETAILS_SCENE = "NewCollectionItemDetailsSceneNewDA";

    using Inject = Platform::Deps<NewCollectionFiltersService, NewCollectionFiltersController, NewCollectionFilterUIController,
                                  NewCollectionNavigationService, NewCollectionConsultationService,
                                  Platform::Lazy<Services::Addressables::GlobalCardExtrasService>, Systems::Device::PlatformSystem,
                                  Services::Audio::AudioService, Services::Layout::LayoutService, Services::Navigation::Back::BackService>;
    // Takes its parameters in the order of the Inject list above, so a dependency added to one
    // needs the same place in the other.
    NewCollectionFiltersManager(NewCollectionFiltersService& filters, NewCollectionFiltersController& ctrl, NewCollectionFilterUIController& ui,
                                NewCollectionNavigationService& navigation, NewCollectionConsultationService& consultation,
                                Platform::Lazy<Services::Addressables::GlobalCardExtrasService> extras, Systems::Device::PlatformSystem& platform,
                                Services::Audio::AudioService& audio, Services::Layout::LayoutService& layout,
                                Services::Navigation::Back::BackService& back);
    ~NewCollectionFiltersManager() override;
    // _nameToken has a single owner and the reference members can't be rebound, so the manager
    // stays one object for its whole life.
    NewCollectionFiltersManager(const NewCollectionFiltersManager&) = delete;
    NewCollectionFiltersManager& operator=(const NewCollectionFiltersManager&) = delete;

    void Initialize() override;
    void Dispose() override;

    void ClearUI();
    void OpenFiltersPanelFromShortcut();
    void OnClearCardName();
    // Lets a caller push a model through the same path as a published one, so both redraw alike.
    void RefreshUIWithFilters(const NewCollectionFiltersService::ModelPtr& model) { OnFilterChange(model); }

    // An empty list stands for every value; one holding all `memberCount` values is emptied likewise.
    template <class T>
    static std::vector<T> ToggleFilter(const std::vector<T>& currentList, T clickedValue, size_t memberCount) {
        // From no restriction, the first click narrows to that one value: [] and FIRE give [FIRE],
        // not everything but FIRE.
        if (currentList.empty()) return {clickedValue};
        // Unselecting the last value gives the empty list, which lifts the restriction instead of
        // hiding everything.
        if (currentList.size() == 1 && currentList.front() == clickedValue) return {};
        std::vector<T> list = currentList;
        // Just the first match is erased, so the list must hold no duplicates; adding a value only
        // when the search fails keeps it so.
        if (auto found = std::find(list.begin(), list.end(), clickedValue); found != list.end())
            list.erase(found);
        else
            list.push_back(clickedValue);
        // Compares sizes, not contents, so memberCount must equal the number of distinct values.
        // With two members, [OWNED] and a click on UNOWNED reach size 2 and become [].
        if (list.size() == memberCount) list.clear();
        return list;
    }
    // An unrestricted list shows every member selected; for a reversed section an empty list shows none.
    template <class T, class Apply>
    static void ApplyFilters(const std::vector<T>& values, const std::vector<T>& members, Apply applyAction, bool reverseAction) {
        // The condition groups as (empty and not reversed) ? members : values. With four members,
        // [] calls applyAction four times, a list of one calls it once, and [] with reverseAction
        // does not call it.
        for (const T& value : values.empty() && !reverseAction ? members : values) applyAction(value);
    }
    NewCollectionUIFiltersOptions GetUIFilterOptions(MainFiltersPreset preset) const;
    static NewCollectionFiltersRarityOptions GetRarityOptions(MainFiltersPreset preset);

private:
    void OnClear();
    void OnOpenStateChanged(bool isOpened);
    void OnShortcutPresetRequested(FilterShortcutPreset preset);
    void OnMainFiltersPresetRequested(MainFiltersPreset preset);
    void OnFilterChange(const NewCollectionFiltersService::ModelPtr& model);
    void OnBackClicked();
    void OnNameChange(const std::string& name, bool clear);
    void OnPowerRangeClick(RangeType rangeType, bool enabled, bool overrideFilter);
    void OnQualityShortcutClick(std::optional<QualityType> qualityType);
    void OnNavBack();
    void OnAddScene(const std::string& scene);
    void OnRemoveScene(const std::string& scene);
    void OnChangeCardGradeSprites(DTO::TcgCommon::CardRarity rarity);
    void OnAvailableCardRaritiesOnContextChanged(const NewCollectionFiltersService::RarityTable& rarities);
    void ApplyOptionAtStart(const NewCollectionFilterOption& option);
    template <class T, class Setter>
    void SubscribeClicks(const Platform::Observable<std::pair<T, bool>>& clicks, std::vector<T> NewCollectionFiltersModel::*list, Setter setter,
                         size_t members);
    // The name comes by value, so a pending wait keeps its own text; filters is a reference and
    // must stay alive until the wait ends.
    static Platform::Task<> SetNameAfterWait(NewCollectionFiltersService& filters, std::string name, Platform::CancellationToken token);

    NewCollectionFiltersService& _filters;
    NewCollectionFiltersController& _ctrl;
    NewCollectionFilterUIController& _ui;
    NewCollectionNavigationService& _navigation;
    NewCollectionConsultationService& _consultation;
    // Lazy, so the service is resolved when first needed and not when the manager is built.
    Platform::Lazy<Services::Addressables::GlobalCardExtrasService> _extras;
    Systems::Device::PlatformSystem& _platform;
    Services::Audio::AudioService& _audio;
    Services::Layout::LayoutService& _layout;
    Services::Navigation::Back::BackService& _back;
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _nameToken;
    Services::Layout::LayoutService::FooterPtr _footerModel;
    Platform::Disposable _closeFilterPanelDisposable;
    bool _started = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
