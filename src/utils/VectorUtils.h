/*
 * Small pure helpers that replace or shift one component of a vector and return the result. The
 * overload is picked by the vector's type, and the Z variants exist for Vector3 alone.
 */
#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace VMR::Core::Utils {

// Changed copies of vectors; the argument is a value and stays as it was.
class VectorUtils {
public:
    // The other components are copied through: WithX on (1, 2) with 5 gives (5, 2).
    static constexpr Platform::Vector2 WithX(Platform::Vector2 v, float x) { return {x, v.y}; }
    static constexpr Platform::Vector2 WithY(Platform::Vector2 v, float y) { return {v.x, y}; }
    static constexpr Platform::Vector3 WithX(Platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static constexpr Platform::Vector3 WithY(Platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static constexpr Platform::Vector3 WithZ(Platform::Vector3 v, float z) { return {v.x, v.y, z}; }

    // The amount is added to the current value, so a negative one moves back: AddX on (1, 2) with
    // -3 gives (-2, 2).
    static constexpr Platform::Vector2 AddX(Platform::Vector2 v, float amount) { return {v.x + amount, v.y}; }
    static constexpr Platform::Vector2 AddY(Platform::Vector2 v, float amount) { return {v.x, v.y + amount}; }
    static constexpr Platform::Vector3 AddX(Platform::Vector3 v, float amount) { return {v.x + amount, v.y, v.z}; }
    static constexpr Platform::Vector3 AddY(Platform::Vector3 v, float amount) { return {v.x, v.y + amount, v.z}; }
    static constexpr Platform::Vector3 AddZ(Platform::Vector3 v, float amount) { return {v.x, v.y, v.z + amount}; }
};

}  // namespace VMR::Core::Utils
