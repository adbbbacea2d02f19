#pragma once

#include <optional>

namespace VMR::Core::Services::Cards {

// The optional completeness and ranked-validity filter of the deck list query; each flag is sent only
// when set.
struct DeckFilters {
    DeckFilters(std::optional<bool> isComplete, std::optional<bool> isValidForRanked)
        : IsComplete(isComplete), IsValidForRanked(isValidForRanked) {}

    std::optional<bool> IsComplete;
    std::optional<bool> IsValidForRanked;
};

}  // namespace VMR::Core::Services::Cards
