#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace VMR::Core::Services::Cards {

// The season, set and physical sets of a card-set filter; the season and the set are both present or
// both absent.
struct SetDataModel {
    SetDataModel() = default;
    SetDataModel(std::optional<int32_t> season, std::optional<int32_t> set, std::optional<std::vector<int32_t>> physicalSets)
        : Season(season), Set(set), PhysicalSets(std::move(physicalSets)) {}

    std::optional<int32_t> Season;
    std::optional<int32_t> Set;
    std::optional<std::vector<int32_t>> PhysicalSets;
};

}  // namespace VMR::Core::Services::Cards
