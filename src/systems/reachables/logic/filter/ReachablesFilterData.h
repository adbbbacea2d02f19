#pragma once

#include <string>
#include <vector>

namespace VMR::Core::Systems::Reachables::Logic::Filter {

// What the start-up flow wants downloaded up front: the dashboard's featured card identifiers.
struct ReachablesFilterData {
    std::vector<std::string> DashboardFeaturedCards;
};

}  // namespace VMR::Core::Systems::Reachables::Logic::Filter
