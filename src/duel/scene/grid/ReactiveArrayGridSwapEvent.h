#pragma once

#include "duel/scene/grid/Coordinates.h"

namespace VMR::Core::Scenes::Main::Play::Utils::Grid {

// Two cells exchanged their values. Told from the From cell; the To views tell the same from the other cell.
template <class T>
struct ReactiveArrayGridSwapEvent {
    Coordinates From;
    Coordinates To;
    // Stood at From before the swap, stands at To now.
    T FromPreviousValue;
    // Stands at From now, stood at To before.
    T FromNewValue;

    const T& ToPreviousValue() const { return FromNewValue; }
    const T& ToNewValue() const { return FromPreviousValue; }
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils::Grid
