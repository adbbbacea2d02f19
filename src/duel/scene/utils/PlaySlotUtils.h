#pragma once

#include <string_view>

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Scenes::Main::Play::Utils {

// Board slot objects are named "<anything>_<x>_<y>".
class PlaySlotUtils {
public:
    // False, with (-1, -1), unless the name's last two "_" parts are both whole decimal numbers.
    static bool TryParseName(std::string_view name, Grid::Coordinates& coordinates);
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils
