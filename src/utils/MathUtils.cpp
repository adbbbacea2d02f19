/*
 * Plain float and int helpers that keep no state, so they can be called in any order. Normalize
 * and Denormalize undo each other only inside the range, because the second clamps its input and
 * the first does not clamp its result.
 */
#include "utils/MathUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace VMR::Core::Utils {

float MathUtils::Normalize(float value, float sourceScaleMin, float sourceScaleMax) {
    const float range = sourceScaleMax - sourceScaleMin;
    if (range == 0.0f) return sourceScaleMin;
    return (value - sourceScaleMin) / range;
}

float MathUtils::Denormalize(float value, float targetScaleMin, float targetScaleMax) {
    const float range = targetScaleMax - targetScaleMin;
    if (range == 0.0f) return targetScaleMin;
    // The clamp stops overshoot: with a target of 10 to 20, a value of 0.25 gives 12.5 and a value
    // of 1.5 gives 20.
    return targetScaleMin + std::clamp(value, 0.0f, 1.0f) * range;
}

// Divides the target span by how many times the value's offset fits into the source span: 5 in 0
// to 10 mapped onto 0 to 100 gives 100 / (10 / 5) + 0 = 50.
float MathUtils::GetScaleToScaleValue(float value, float sourceScaleMin, float sourceScaleMax, float targetScaleMin,
                                      float targetScaleMax) {
    // At value == sourceScaleMin the divisor is infinite and the quotient 0, which gives the target minimum.
    return (targetScaleMax - targetScaleMin) / ((sourceScaleMax - sourceScaleMin) / (value - sourceScaleMin)) +
           targetScaleMin;
}

float MathUtils::GetRadianAngle(Platform::Vector2 me, Platform::Vector2 target) {
    return std::atan2(target.y - me.y, target.x - me.x);
}

float MathUtils::GetRadianAngle(Platform::Vector2 direction) { return std::atan2(direction.y, direction.x); }

Platform::Vector2 MathUtils::GetDirection(float radianAngle) { return {std::cos(radianAngle), std::sin(radianAngle)}; }

bool MathUtils::IsInRange(float value, float rangeMin, float rangeMax) { return rangeMin <= value && value <= rangeMax; }

int MathUtils::Modulo(int x, int m) {
    // A zero divisor would trap the division; the wide form keeps x % m + m from overflowing.
    if (m == 0) return 0;
    const int64_t wide = m;
    // For x = -1 and m = 5 the remainder is -1, adding 5 gives 4, and the last % leaves 4; for x =
    // 7 it brings 2 + 5 back to 2.
    return static_cast<int>(((x % wide) + wide) % wide);
}

float MathUtils::FlattenProgress(float progress, int index, int count) {
    if (count < 1) return 0.0f;
    return (static_cast<float>(index) + progress) / static_cast<float>(count);
}

}  // namespace VMR::Core::Utils
