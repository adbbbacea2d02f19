/*
 * Declares the curves as static functions of one shape, float to float, beside an enum that names
 * each of them. Nothing is stored between calls, so they can be called in any order and from any
 * thread.
 */
#pragma once

namespace VMR::Core::Utils {

// The named easing curves, each mapping progress 0-1 to eased progress (0 at 0, 1 at 1). The elastic
// curves overshoot in between; the tween clamps them.
class Easing {
public:
    // Each enumerator shares its name with the method below; the scoped enum keeps the two from
    // clashing. The numbers are written out, so reordering the lines changes no value.
    enum class EasingFunction : int {
        Linear = 0,
        EaseInQuad = 1,
        EaseOutQuad = 2,
        EaseInOutQuad = 3,
        EaseInCubic = 4,
        EaseOutCubic = 5,
        EaseInOutCubic = 6,
        EaseInQuart = 7,
        EaseOutQuart = 8,
        EaseInOutQuart = 9,
        EaseInQuint = 10,
        EaseOutQuint = 11,
        EaseInOutQuint = 12,
        EaseInElastic = 13,
        EaseOutElastic = 14,
        EaseInOutElastic = 15,
        EaseInBounce = 16,
        EaseOutBounce = 17,
        EaseInOutBounce = 18,
    };

    // Input is not clamped: Linear(1.2f) returns 1.2f.
    static float Linear(float t);
    static float EaseInQuad(float t);
    static float EaseOutQuad(float t);
    static float EaseInOutQuad(float t);
    static float EaseInCubic(float t);
    static float EaseOutCubic(float t);
    static float EaseInOutCubic(float t);
    static float EaseInQuart(float t);
    static float EaseOutQuart(float t);
    static float EaseInOutQuart(float t);
    static float EaseInQuint(float t);
    static float EaseOutQuint(float t);
    static float EaseInOutQuint(float t);
    static float EaseInElastic(float t);
    static float EaseOutElastic(float t);
    static float EaseInOutElastic(float t);
    static float EaseInBounce(float t);
    static float EaseOutBounce(float t);
    static float EaseInOutBounce(float t);
};

}  // namespace VMR::Core::Utils
