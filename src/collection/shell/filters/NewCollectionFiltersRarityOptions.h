/*
 * Holds one flag per rarity, all off by default, so whoever fills the struct names just the
 * rarities it wants shown.
 */
#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// Which rarity toggles may show.
struct NewCollectionFiltersRarityOptions {
    bool ShowCommon = false;
    bool ShowUncommon = false;
    bool ShowRare = false;
    bool ShowSpecialRare = false;
    bool ShowUltraRare = false;
    bool ShowMythic = false;
    bool ShowUnique = false;
    bool ShowExclusive = false;
    bool ShowDivine = false;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
