#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// A card rank; no member is 0.
enum class RankType {
    I = 1,
    II = 2,
    III = 3,
    IV = 4,
    V = 5,
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
