#pragma once

#include "platform/math/Vector2.h"

namespace VMR::Core::Utils {

class MathUtils {
public:
    // (value - min) / (max - min), not clamped; an empty range gives its minimum.
    static float Normalize(float value, float sourceScaleMin, float sourceScaleMax);
    // min + clamp(value, 0, 1) * (max - min); an empty range gives its minimum.
    static float Denormalize(float value, float targetScaleMin, float targetScaleMax);
    // Linear map from the source range onto the target range, not clamped.
    static float GetScaleToScaleValue(float value, float sourceScaleMin, float sourceScaleMax, float targetScaleMin,
                                      float targetScaleMax);
    // Radians of the line from me to target, and of a direction, as atan2 gives them.
    static float GetRadianAngle(Platform::Vector2 me, Platform::Vector2 target);
    static float GetRadianAngle(Platform::Vector2 direction);
    // The unit vector at the angle.
    static Platform::Vector2 GetDirection(float radianAngle);
    // Both ends included.
    static bool IsInRange(float value, float rangeMin, float rangeMax);
    // In 0 ... m - 1 for a positive m, also for a negative x.
    static int Modulo(int x, int m);
    // Overall progress of item `index` among `count` items that each report 0-1; 0 when count < 1.
    static float FlattenProgress(float progress, int index, int count);
};

}  // namespace VMR::Core::Utils
