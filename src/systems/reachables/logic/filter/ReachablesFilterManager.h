#pragma once

#include <optional>
#include <string_view>

#include "systems/reachables/logic/filter/ReachablesFilterData.h"
#include "systems/reachables/structure/Reachable.h"

namespace VMR::Core::Systems::Reachables::Logic::Filter {

// Which new or changed files a whole media-type download fetches; the others wait for an on-demand
// download. Of the card files only the first "full" variant of a featured card goes up front.
class ReachablesFilterManager {
public:
    static constexpr std::string_view LOG = "ReachablesFilterManager";

    void SetFilterData(std::optional<ReachablesFilterData> filterData) { _filterData = std::move(filterData); }

    bool IsKept(const Structure::Reachable& reachable) const;
    bool IsFeatured(std::string_view ian) const;

private:
    std::optional<ReachablesFilterData> _filterData;
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Filter
