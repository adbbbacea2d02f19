#pragma once

#include <cstdint>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {

// The engine's shared random generator (xorshift128): the same seed gives the same sequence.
class Random {
public:
    struct State {
        uint32_t S0, S1, S2, S3;
        bool operator==(const State&) const = default;
    };

    static void InitState(uint32_t seed);
    static State GetState();
    static void SetState(State state);

    // In [min, max); min when the range is empty.
    static int Range(int min, int max);
    // In [min, max], both ends included.
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float Value();
    static Vector2 InsideUnitCircle();
    static Vector3 OnUnitSphere();

private:
    static uint32_t Next();
};

}  // namespace VMR::Platform
