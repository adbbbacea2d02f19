#pragma once

#include <string>

namespace VMR::Core::Scenes::Main::NewCollection {

// One card design of a set in the product list; the product pages fill in what they show of it.
struct ProductCardModel {
    std::string IAN;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
