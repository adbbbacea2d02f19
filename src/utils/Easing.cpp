/*
 * Computes each curve as a pure function of progress, with no shared state and no clamping of the
 * input. The in-out forms run one formula below 0.5 and another from there on, and the two meet at
 * 0.5. The bounce curves all derive from EaseOutBounce.
 */
#include "utils/Easing.h"

#include <cmath>
#include <numbers>

namespace VMR::Core::Utils {

namespace {
// Angular steps of the sine waves, in radians: a third of a turn here, 80 degrees for the in-out
// curve.
constexpr double ElasticC4 = 2.0 * std::numbers::pi / 3.0;
constexpr double ElasticC5 = 2.0 * std::numbers::pi / 4.5;
// 7.5625 is 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75.
constexpr float BounceN = 7.5625f;
constexpr float BounceD = 2.75f;
}  // namespace

float Easing::Linear(float t) { return t; }

float Easing::EaseInQuad(float t) { return t * t; }
float Easing::EaseOutQuad(float t) { return t * (2.0f - t); }
float Easing::EaseInOutQuad(float t) { return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t; }

float Easing::EaseInCubic(float t) { return t * t * t; }
float Easing::EaseOutCubic(float t) {
    const float s = t - 1.0f;
    return 1.0f + s * s * s;
}
float Easing::EaseInOutCubic(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    const float s = t - 1.0f;
    // s * u * u equals 4 * s cubed: t = 0.75 gives 1 - 0.25 * 0.25 = 0.9375.
    const float u = 2.0f * t - 2.0f;
    return 1.0f + s * u * u;
}

float Easing::EaseInQuart(float t) { return t * t * t * t; }
float Easing::EaseOutQuart(float t) {
    const float s = t - 1.0f;
    return 1.0f - s * s * s * s;
}
float Easing::EaseInOutQuart(float t) {
    if (t < 0.5f) return 8.0f * t * t * t * t;
    const float s = t - 1.0f;
    return 1.0f - 8.0f * s * s * s * s;
}

float Easing::EaseInQuint(float t) { return t * t * t * t * t; }
float Easing::EaseOutQuint(float t) {
    const float s = t - 1.0f;
    return 1.0f + s * s * s * s * s;
}
float Easing::EaseInOutQuint(float t) {
    if (t < 0.5f) return 16.0f * t * t * t * t * t;
    const float s = t - 1.0f;
    return 1.0f + 16.0f * s * s * s * s * s;
}

float Easing::EaseInElastic(float t) {
    // The formula alone would give about -0.0005 at 0, so the ends are returned exactly.
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const double x = t;
    return static_cast<float>(-std::pow(2.0, 10.0 * x - 10.0) * std::sin((10.0 * x - 10.75) * ElasticC4));
}
float Easing::EaseOutElastic(float t) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const double x = t;
    return static_cast<float>(std::pow(2.0, -10.0 * x) * std::sin((10.0 * x - 0.75) * ElasticC4) + 1.0);
}
float Easing::EaseInOutElastic(float t) {
    if (t == 0.0f) return 0.0f;
    if (t == 1.0f) return 1.0f;
    const double x = t;
    if (t < 0.5f) return static_cast<float>(-(std::pow(2.0, 20.0 * x - 10.0) * std::sin((20.0 * x - 11.125) * ElasticC5)) / 2.0);
    return static_cast<float>((std::pow(2.0, 10.0 - 20.0 * x) * std::sin((20.0 * x - 11.125) * ElasticC5)) / 2.0 + 1.0);
}

// The falling bounce turned around in both time and value.
float Easing::EaseInBounce(float t) { return 1.0f - EaseOutBounce(1.0f - t); }
float Easing::EaseOutBounce(float t) {
    if (t < 1.0f / BounceD) return BounceN * t * t;
    // Each later arc is the same parabola moved sideways and raised, touching 1 where it starts:
    // here u = -0.5 / 2.75, and 0.25 + 0.75 = 1.
    if (t < 2.0f / BounceD) {
        const float u = t - 1.5f / BounceD;
        return BounceN * u * u + 0.75f;
    }
    if (t < 2.5f / BounceD) {
        const float u = t - 2.25f / BounceD;
        return BounceN * u * u + 0.9375f;
    }
    const float u = t - 2.625f / BounceD;
    return BounceN * u * u + 0.984375f;
}
float Easing::EaseInOutBounce(float t) {
    if (t < 0.5f) return (1.0f - EaseOutBounce(1.0f - 2.0f * t)) / 2.0f;
    return (1.0f + EaseOutBounce(2.0f * t - 1.0f)) / 2.0f;
}

}  // namespace VMR::Core::Utils
