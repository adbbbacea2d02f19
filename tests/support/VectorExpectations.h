/*
 * Compares vectors one coordinate at a time with non-fatal checks, so a single run reports each
 * coordinate that is off.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/math/Vector3.h"

namespace VMR::Tests {

// Each coordinate within the tolerance.
inline void ExpectNear(Platform::Vector3 actual, Platform::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

}  // namespace VMR::Tests
