/*
 * Wraps one target cell and borrows its text form.
 */
#pragma once

#include <string>

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts {

// A fireball's target cell.
class FireballPayload {
public:
    explicit FireballPayload(const Scenes::Main::Play::Utils::Grid::Coordinates& coordinates)
        : Coordinates(coordinates) {}

    // The member bears its type's name and hides it inside the class, hence the full namespace
    // path.
    const Scenes::Main::Play::Utils::Grid::Coordinates Coordinates;

    std::string ToString() const { return Coordinates.ToString(); }
};

}  // namespace VMR::Core::Services::Duel::Models::Protocol::Actions::Blasts
