#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// Which sections of the full filter panel show; the rank section has no flag.
struct NewCollectionUIFiltersOptions {
    bool ShowName = true;
    bool ShowElement = true;
    bool ShowRune = true;
    bool ShowPowerRange = true;
    bool ShowRarity = true;
    bool ShowGrade = true;
    bool ShowCollection = true;
    bool ShowPossession = true;
    bool ShowAdvancement = true;
    bool ShowNature = true;
    bool ShowQuality = true;
    bool ShowSettings = true;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
