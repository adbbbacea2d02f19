#pragma once

#include "duel/scene/grid/Coordinates.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// The board slot under the pointer. Observers compare it by identity: each hover is a new model.
class PlayInputModel {
public:
    PlayInputModel(const Play::Utils::Grid::Coordinates& coordinates, const Platform::Vector3& position)
        : Coordinates(coordinates), Position(position) {}

    const Play::Utils::Grid::Coordinates Coordinates;
    // The world position the slot's view reports for the cell.
    const Platform::Vector3 Position;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
