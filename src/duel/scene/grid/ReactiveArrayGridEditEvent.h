#pragma once

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Scenes::Main::Play::Utils::Grid {

// One write into a cell: an insert reads none to value, an emptying value to none, a re-store value to
// the same value.
template <class T>
struct ReactiveArrayGridEditEvent {
    Coordinates Position;
    T PreviousValue;
    T NewValue;
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils::Grid
