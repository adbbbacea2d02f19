#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// A card set; the server's season and set of each are in NewCollectionFilterUtils.
enum class CollectionType {
    SOLVANE = 0,
    KORVELL = 1,
    GREY_SENTRY = 2,
    VARROW = 3,
    IRON_DUSK = 4,
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
