#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The layout of the filter panel that a screen asks for.
enum class MainFiltersPreset {
    NONE = 0,
    GLOBAL_AND_SETS = 1,
    MULTI_LOCK = 2,
    MANUAL_SHRED_CLASSIQUE = 3,
    MANUAL_SHRED_PRESTIGE = 4,
    PRODUCT_LIST = 5,
    COLLAB_PRODUCT_LIST = 6,
    PRESTIGE_PRODUCT_LIST = 7,
    CARD_STACK = 8,
    DECK_EDITION = 9,
    DECK_CREATION = 10,
    LOCK = 11,
    MANUAL_SHRED_GLOBALE = 12,
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
