#pragma once

#include "collection/shell/ui/DropdownPresetOption.h"
#include "collection/shell/ui/DropdownPresetUIController.h"

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The filter panel's preset list is the collection's preset dropdown: one entry per preset with its save
// and delete buttons, and an add entry kept last.
using NewCollectionPresetDropdownFilter = UI::DropdownPresetUIController;
using NewCollectionPresetDropdownOption = UI::DropdownPresetOption;

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
