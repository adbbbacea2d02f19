#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// Owned or not owned.
enum class PossessionType {
    OWNED = 0,
    UNOWNED = 1,
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
