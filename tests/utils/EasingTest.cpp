/*
 * Checks the easing curves at fixed points and the selection of a curve by its enumeration value.
 * One shared table ties each enumeration member to its number, its function and its expected
 * values, so the direct call and the selection through EaseByFunction are tested from the same
 * row. Further tests cover the elastic curves close to their ends and values that match no member.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "utils/Easing.h"
#include "utils/Interpolation.h"

using VMR::Core::Utils::Easing;
using VMR::Core::Utils::Interpolation;
using F = Easing::EasingFunction;

namespace {
struct CurveCase {
    const char* Name;
    F Member;
    int Value;
    float (*Curve)(float);
    float AtZero;
    float AtHalf;
    float AtOne;
};

const std::vector<CurveCase>& Curves() {
    // The values at one half follow from the formulas: ease-in quad gives 0.5 * 0.5 = 0.25, and
    // ease-out is its mirror, 1 - 0.25 = 0.75. The in-out curves cross at 0.5.
    static const std::vector<CurveCase> cases = {
        {"Linear", F::Linear, 0, Easing::Linear, 0.0f, 0.5f, 1.0f},
        {"EaseInQuad", F::EaseInQuad, 1, Easing::EaseInQuad, 0.0f, 0.25f, 1.0f},
        {"EaseOutQuad", F::EaseOutQuad, 2, Easing::EaseOutQuad, 0.0f, 0.75f, 1.0f},
        {"EaseInOutQuad", F::EaseInOutQuad, 3, Easing::EaseInOutQuad, 0.0f, 0.5f, 1.0f},
        {"EaseInCubic", F::EaseInCubic, 4, Easing::EaseInCubic, 0.0f, 0.125f, 1.0f},
        {"EaseOutCubic", F::EaseOutCubic, 5, Easing::EaseOutCubic, 0.0f, 0.875f, 1.0f},
        {"EaseInOutCubic", F::EaseInOutCubic, 6, Easing::EaseInOutCubic, 0.0f, 0.5f, 1.0f},
        {"EaseInQuart", F::EaseInQuart, 7, Easing::EaseInQuart, 0.0f, 0.0625f, 1.0f},
        {"EaseOutQuart", F::EaseOutQuart, 8, Easing::EaseOutQuart, 0.0f, 0.9375f, 1.0f},
        {"EaseInOutQuart", F::EaseInOutQuart, 9, Easing::EaseInOutQuart, 0.0f, 0.5f, 1.0f},
        {"EaseInQuint", F::EaseInQuint, 10, Easing::EaseInQuint, 0.0f, 0.03125f, 1.0f},
        {"EaseOutQuint", F::EaseOutQuint, 11, Easing::EaseOutQuint, 0.0f, 0.96875f, 1.0f},
        {"EaseInOutQuint", F::EaseInOutQuint, 12, Easing::EaseInOutQuint, 0.0f, 0.5f, 1.0f},
        // 2^-5 * sin(pi/6) either side of the line.
        {"EaseInElastic", F::EaseInElastic, 13, Easing::EaseInElastic, 0.0f, -0.015625f, 1.0f},
        {"EaseOutElastic", F::EaseOutElastic, 14, Easing::EaseOutElastic, 0.0f, 1.015625f, 1.0f},
        {"EaseInOutElastic", F::EaseInOutElastic, 15, Easing::EaseInOutElastic, 0.0f, 0.5f, 1.0f},
        {"EaseInBounce", F::EaseInBounce, 16, Easing::EaseInBounce, 0.0f, 0.234375f, 1.0f},
        {"EaseOutBounce", F::EaseOutBounce, 17, Easing::EaseOutBounce, 0.0f, 0.765625f, 1.0f},
        {"EaseInOutBounce", F::EaseInOutBounce, 18, Easing::EaseInOutBounce, 0.0f, 0.5f, 1.0f},
    };
    return cases;
}
}  // namespace

TEST(Easing, EveryCurveAtZeroHalfAndOne) {
    for (const auto& c : Curves()) {
        SCOPED_TRACE(c.Name);
        // Fixes the number of each member, so reordering the enumeration fails here.
        EXPECT_EQ(static_cast<int>(c.Member), c.Value);
        EXPECT_NEAR(c.Curve(0.0f), c.AtZero, 1e-6f);
        EXPECT_NEAR(c.Curve(0.5f), c.AtHalf, 1e-6f);
        EXPECT_NEAR(c.Curve(1.0f), c.AtOne, 1e-6f);
        // EaseByFunction picks the same curve.
        for (float t : {0.0f, 0.1f, 0.5f, 0.73f, 1.0f}) EXPECT_EQ(Interpolation::EaseByFunction(t, c.Member), c.Curve(t));
    }
    // The rows cover the values 0 to 18, which makes 19 the first one outside the enumeration.
    EXPECT_EQ(Curves().size(), 19u);
}

TEST(Easing, ElasticCurvesApproachTheirEndsContinuously) {
    for (auto curve : {Easing::EaseInElastic, Easing::EaseOutElastic, Easing::EaseInOutElastic}) {
        // A jump between an end value and the curve beside it would show up here. The tolerance is
        // wider than above because the curve has already moved a little at this distance.
        EXPECT_NEAR(curve(1e-4f), 0.0f, 2e-3f);
        EXPECT_NEAR(curve(1.0f - 1e-4f), 1.0f, 2e-3f);
    }
}

TEST(Easing, ValueOutsideTheEnumerationIsReturnedUnchanged) {
    // With no matching curve the input comes back as it is, the same as linear easing would give;
    // 19 and -1 lie just past either end.
    EXPECT_EQ(Interpolation::EaseByFunction(0.3f, static_cast<F>(19)), 0.3f);
    EXPECT_EQ(Interpolation::EaseByFunction(0.7f, static_cast<F>(-1)), 0.7f);
}
