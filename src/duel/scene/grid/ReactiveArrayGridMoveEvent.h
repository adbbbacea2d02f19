#pragma once

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Scenes::Main::Play::Utils::Grid {

// A value moved from one cell onto an empty one.
template <class T>
struct ReactiveArrayGridMoveEvent {
    Coordinates From;
    Coordinates To;
    T MovedValue;
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils::Grid
