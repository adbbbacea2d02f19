#pragma once

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Scenes::Main::Play::Root::Helpers {

// The delay, in seconds, before the view animates one move of a card or a totem between two cells.
class MoveDelay {
public:
    using Coordinates = Play::Utils::Grid::Coordinates;

    MoveDelay(const Coordinates& from, const Coordinates& to, float delay)
        : From(from), To(to), Delay(delay) {}

    Coordinates From;
    Coordinates To;
    float Delay = 0.0f;
};

}  // namespace VMR::Core::Scenes::Main::Play::Root::Helpers
