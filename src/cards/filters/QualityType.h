#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// Normal or foil cards.
enum class QualityType {
    NORMAL = 0,
    FOIL = 1,
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
