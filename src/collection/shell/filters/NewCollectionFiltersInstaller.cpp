/*
 * Prepares the filter scene before its logic starts: it checks the views, applies the scene's
 * record if there is one, and binds views and managers into the container. Views are bound as
 * existing instances, while the three managers are left for the container to build, one of each.
 * The record is applied before any binding, so what is bound already has its rows in order.
 */
#include "collection/shell/filters/NewCollectionFiltersInstaller.h"

#include <stdexcept>
#include <vector>

#include "account/UserService.h"
#include "cards/CollectionNetService.h"
#include "collection/shell/filters/NewCollectionFilterPresetPopup.h"
#include "collection/shell/filters/NewCollectionFilterUIController.h"
#include "collection/shell/filters/NewCollectionFiltersController.h"
#include "collection/shell/filters/NewCollectionFiltersManager.h"
#include "collection/shell/filters/NewCollectionFiltersSceneRecord.h"
#include "collection/shell/filters/NewCollectionNameFilter.h"
#include "collection/shell/filters/NewCollectionPresetDropdownFilter.h"
#include "collection/shell/filters/NewCollectionPresetManager.h"
#include "collection/shell/filters/NewCollectionSortManager.h"
#include "collection/shell/filters/NewCollectionSortUIController.h"
#include "overlays/popup/PopupService.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "shell/localization/LocalizationService.h"
#include "ui/widgets/ToggleSwitch.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

void NewCollectionFiltersInstaller::ApplyRecord(const NewCollectionFiltersSceneRecord& record, NewCollectionSortUIController& sort,
                                                NewCollectionNameFilter* name) {
    // Done before the check for a sort list, so the name search gets its length even when the list
    // has no content.
    if (name) name->SetAnimDelay(static_cast<float>(record.AnimDelay));
    Platform::GameObject* content = sort.Content();
    if (!content) return;
    // Collected first: moving a row changes the children being read.
    std::vector<SortWidget*> rows;
    const Platform::Transform& list = content->GetTransform();
    for (int i = 0; i < list.ChildCount(); ++i)
        if (auto* widget = list.GetChild(i).GetGameObject().GetComponent<SortWidget>()) rows.push_back(widget);
    // Counts placed rows across all entries, not per entry. With rows A, B and a record listing B,
    // then A, B goes to 0 and A to 1. An entry without a matching row uses up no position.
    int position = 0;
    for (const auto& entry : record.SortList)
        for (SortWidget* widget : rows)
            if (widget->Type() == entry.Key) {
                widget->GetGameObject().GetTransform().SetSiblingIndex(position++);
                // The record's direction becomes the switch's start value; a row without a switch
                // is still moved.
                if (auto* toggle = widget->Toggle()) toggle->SetStartValue(entry.IsDesc);
            }
}

void NewCollectionFiltersInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // Checked before anything is bound, so a failure leaves the container untouched. The name
    // search is not among the five and may be missing: ApplyRecord takes null for it.
    if (!_views.Ctrl || !_views.Ui || !_views.SortUi || !_views.PresetPopup || !_views.PresetDropdown)
        throw std::runtime_error("the filter scene lacks one of its five views");
    // Without a record the rows keep the order and switches they were placed with.
    if (const auto* record = container.TryResolve<NewCollectionFiltersSceneRecord>())
        ApplyRecord(*record, *_views.SortUi, _views.Name.Get());
    // The filter manager takes this view and the next by reference in its constructor, so both
    // must be bound for the container to build it.
    container.Bind<NewCollectionFiltersController>().FromInstance(*_views.Ctrl);
    container.Bind<NewCollectionFilterUIController>().FromInstance(*_views.Ui);
    container.Bind<NewCollectionSortUIController>().FromInstance(*_views.SortUi);
    container.Bind<NewCollectionFilterPresetPopup>().FromInstance(*_views.PresetPopup);
    container.Bind<NewCollectionPresetDropdownFilter>().FromInstance(*_views.PresetDropdown);
    container.BindInterfacesAndSelfTo<NewCollectionFiltersManager>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionSortManager>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionPresetManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
