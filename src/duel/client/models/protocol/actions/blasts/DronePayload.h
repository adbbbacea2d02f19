/*
 * Holds two board cells in a fixed order and prints them as one text.
 */
#pragma once

#include <string>

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts {

// A drone command's two target cells.
class DronePayload {
public:
    using Coordinates = Scenes::Main::Play::Utils::Grid::Coordinates;

    DronePayload(const Coordinates& targetPosition1, const Coordinates& targetPosition2)
        : TargetPosition1(targetPosition1), TargetPosition2(targetPosition2) {}

    const Coordinates TargetPosition1;
    const Coordinates TargetPosition2;

    // Follows the constructor's order: the first cell's text, the arrow, then the second's.
    std::string ToString() const { return TargetPosition1.ToString() + " => " + TargetPosition2.ToString(); }
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts
