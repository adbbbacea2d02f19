/*
 * Keeps one generator state for the whole program, which every draw advances through Next. The
 * floating-point and geometric helpers are built on Value, so the number and order of draws decide
 * what a seed reproduces.
 */
#include "platform/math/Random.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Mathf.h"

namespace VMR::Platform {

namespace {
Random::State& Current() {
    // Until InitState or SetState is called, each run starts from this same state.
    static Random::State state{123456789u, 362436069u, 521288629u, 88675123u};
    return state;
}
}  // namespace

void Random::InitState(uint32_t seed) {
    // Spread the seed over the four words with the usual multiplier so nearby seeds diverge at once.
    State state{};
    state.S0 = seed;
    state.S1 = state.S0 * 1812433253u + 1u;
    state.S2 = state.S1 * 1812433253u + 1u;
    state.S3 = state.S2 * 1812433253u + 1u;
    if ((state.S0 | state.S1 | state.S2 | state.S3) == 0) state.S3 = 1;
    Current() = state;
}

Random::State Random::GetState() { return Current(); }
void Random::SetState(State state) { Current() = state; }

uint32_t Random::Next() {
    State& s = Current();
    const uint32_t t = s.S0 ^ (s.S0 << 11);
    s.S0 = s.S1;
    s.S1 = s.S2;
    s.S2 = s.S3;
    s.S3 = s.S3 ^ (s.S3 >> 19) ^ t ^ (t >> 8);
    return s.S3;
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first because the span may not fit an int: INT_MIN to INT_MAX covers 4294967295
    // values.
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Value() { return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vector2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius, so the root keeps points from crowding the centre.
    const float radius = std::sqrt(Value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::OnUnitSphere() {
    // Equal slices of z cover equal sphere area, so uniform z gives uniform points.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Value() * 2.0f * Mathf::PI;
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(angle), r * std::sin(angle), z};
}

}  // namespace VMR::Platform
