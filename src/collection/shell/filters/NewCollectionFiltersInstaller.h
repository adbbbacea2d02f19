#pragma once

#include "platform/engine/Handle.h"
#include "shell/injection/BaseLocalInstaller.h"

namespace VMR::Core::Scenes::Main::NewCollection::UI {
class DropdownPresetUIController;
}

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

class NewCollectionFiltersController;
class NewCollectionFilterUIController;
class NewCollectionSortUIController;
class NewCollectionFilterPresetPopup;
class NewCollectionNameFilter;
struct NewCollectionFiltersSceneRecord;

// The filter scene: its five views as placed, then the panel's, the sort list's and the presets' logic,
// which the scene container starts in that order. The scene's record, when the application holds one,
// first orders the sort list and sets its switches and the name search's animation length.
class NewCollectionFiltersInstaller : public Injection::BaseLocalInstaller {
public:
    struct Views {
        Platform::Handle<NewCollectionFiltersController> Ctrl;
        Platform::Handle<NewCollectionFilterUIController> Ui;
        Platform::Handle<NewCollectionSortUIController> SortUi;
        Platform::Handle<NewCollectionFilterPresetPopup> PresetPopup;
        Platform::Handle<UI::DropdownPresetUIController> PresetDropdown;
        // Not bound: the record's animation length is set on it.
        Platform::Handle<NewCollectionNameFilter> Name;
    };
    explicit NewCollectionFiltersInstaller(Views views) : _views(std::move(views)) {}
    void InstallLocalBindings(Platform::DiContainer& container) override;
    // Before the views wake: the sort list keeps the order it wakes with as its first order.
    static void ApplyRecord(const NewCollectionFiltersSceneRecord& record, NewCollectionSortUIController& sort, NewCollectionNameFilter* name);

private:
    Views _views;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
