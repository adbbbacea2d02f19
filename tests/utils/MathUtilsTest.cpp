/*
 * Pins down the numeric edges of the range, modulo and angle helpers and of the vector copy
 * helpers. Each check calls a static function with fixed numbers and shares no state with the
 * others. What matters most is which mappings clamp, what an empty range or zero divisor gives,
 * and that vector inputs stay unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "utils/MathUtils.h"
#include "utils/VectorUtils.h"

using VMR::Core::Utils::MathUtils;
using VMR::Core::Utils::VectorUtils;
using VMR::Platform::Vector2;
using VMR::Platform::Vector3;

TEST(MathUtils, RangeMapping) {
    EXPECT_FLOAT_EQ(MathUtils::Normalize(5.0f, 0.0f, 10.0f), 0.5f);
    // The result is not clamped: 15 in the range 0 to 10 gives 1.5.
    EXPECT_FLOAT_EQ(MathUtils::Normalize(15.0f, 0.0f, 10.0f), 1.5f);
    // An empty range gives its minimum, not 0.
    EXPECT_FLOAT_EQ(MathUtils::Normalize(5.0f, 3.0f, 3.0f), 3.0f);

    // 10 + 0.25 * (20 - 10) = 12.5. Unlike Normalize, progress outside 0 to 1 is clamped, so 2
    // gives 20 and -1 gives 10.
    EXPECT_FLOAT_EQ(MathUtils::Denormalize(0.25f, 10.0f, 20.0f), 12.5f);
    EXPECT_FLOAT_EQ(MathUtils::Denormalize(2.0f, 10.0f, 20.0f), 20.0f);
    EXPECT_FLOAT_EQ(MathUtils::Denormalize(-1.0f, 10.0f, 20.0f), 10.0f);
    EXPECT_FLOAT_EQ(MathUtils::Denormalize(0.5f, 7.0f, 7.0f), 7.0f);

    EXPECT_FLOAT_EQ(MathUtils::GetScaleToScaleValue(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(MathUtils::GetScaleToScaleValue(0.0f, 0.0f, 10.0f, 100.0f, 200.0f), 100.0f);
    // 20 lies at 2.0 of the source range, giving 100 + 2.0 * 100 = 300. Clamping as Denormalize
    // does would stop at 200.
    EXPECT_FLOAT_EQ(MathUtils::GetScaleToScaleValue(20.0f, 0.0f, 10.0f, 100.0f, 200.0f), 300.0f);
}

TEST(MathUtils, RangeTestModuloAndFlattenedProgress) {
    EXPECT_TRUE(MathUtils::IsInRange(1.0f, 1.0f, 2.0f));
    EXPECT_TRUE(MathUtils::IsInRange(2.0f, 1.0f, 2.0f));
    EXPECT_FALSE(MathUtils::IsInRange(2.01f, 1.0f, 2.0f));

    struct ModuloCase {
        int X, M, Expected;
    };
    // The result takes a non-negative value where the % operator would give -1 for -1 and 5, and a
    // zero divisor gives 0. In the last case, adding the divisor to X before reducing would
    // overflow an int.
    for (const auto& c : std::vector<ModuloCase>{{-1, 5, 4}, {7, 5, 2}, {-5, 5, 0}, {-11, 5, 4}, {3, 0, 0},
                                                 {2147483646, 2147483647, 2147483646}}) {
        EXPECT_EQ(MathUtils::Modulo(c.X, c.M), c.Expected) << c.X << " mod " << c.M;
    }

    // Step 1 of 4, half done: (1 + 0.5) / 4 = 0.375. Zero steps give 0 instead of a division by
    // zero.
    EXPECT_FLOAT_EQ(MathUtils::FlattenProgress(0.5f, 1, 4), 0.375f);
    EXPECT_FLOAT_EQ(MathUtils::FlattenProgress(0.5f, 1, 0), 0.0f);
}

TEST(MathUtils, AnglesAndDirections) {
    const float quarter = 1.57079633f;
    // With two points the angle is that of the vector from the first to the second, here (0, 2),
    // straight up.
    EXPECT_NEAR(MathUtils::GetRadianAngle(Vector2(1.0f, 1.0f), Vector2(1.0f, 3.0f)), quarter, 1e-6f);
    EXPECT_NEAR(MathUtils::GetRadianAngle(Vector2(-1.0f, 0.0f)), 2.0f * quarter, 1e-6f);
    const Vector2 up = MathUtils::GetDirection(quarter);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
}

TEST(VectorUtils, CopiesWithOneComponentReplacedOrOffset) {
    const Vector3 v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(VectorUtils::WithX(v, 9.0f), Vector3(9.0f, 2.0f, 3.0f));
    EXPECT_EQ(VectorUtils::WithY(v, 9.0f), Vector3(1.0f, 9.0f, 3.0f));
    EXPECT_EQ(VectorUtils::WithZ(v, 9.0f), Vector3(1.0f, 2.0f, 9.0f));
    EXPECT_EQ(VectorUtils::AddX(v, 1.0f), Vector3(2.0f, 2.0f, 3.0f));
    EXPECT_EQ(VectorUtils::AddY(v, 1.0f), Vector3(1.0f, 3.0f, 3.0f));
    EXPECT_EQ(VectorUtils::AddZ(v, 1.0f), Vector3(1.0f, 2.0f, 4.0f));
    // The helpers return copies, so the source keeps its values after six calls.
    EXPECT_EQ(v, Vector3(1.0f, 2.0f, 3.0f));

    const Vector2 flat(1.0f, 2.0f);
    EXPECT_EQ(VectorUtils::WithX(flat, 5.0f), Vector2(5.0f, 2.0f));
    EXPECT_EQ(VectorUtils::WithY(flat, 5.0f), Vector2(1.0f, 5.0f));
    EXPECT_EQ(VectorUtils::AddX(flat, -1.0f), Vector2(0.0f, 2.0f));
    EXPECT_EQ(VectorUtils::AddY(flat, -1.0f), Vector2(1.0f, 1.0f));
}
