/*
 * Pairs an origin with a direction the constructor normalises; a zero direction stays zero, so
 * GetPoint returns the origin.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace VMR::Platform {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // normalised

    Ray() = default;
    Ray(Vector3 from, Vector3 towards) : origin(from), direction(towards.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace VMR::Platform
