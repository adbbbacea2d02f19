#pragma once

namespace VMR::Core::Scenes::Main::NewCollection::Filters {

// A power band: FIELD 50-200 (field cards), SMALL 450-520, MEDIUM 525-620, HIGH 625-1000.
enum class RangeType {
    FIELD = 0,
    SMALL = 1,
    MEDIUM = 2,
    HIGH = 3,
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Filters
