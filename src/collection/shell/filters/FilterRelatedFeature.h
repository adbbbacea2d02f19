#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// The screen family that owns one filter model in the filter hub.
enum class FilterRelatedFeature {
    GLOBAL_LIST = 0,
    PRODUCT_LIST = 1,
    CARD_STACK = 2,
    CARD_SELECTION = 3,
    DECK_EDITION = 4,
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
