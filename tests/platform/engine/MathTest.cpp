/*
 * Pins the conventions of the maths types with worked values: angle ranges and rotation order,
 * rounding of halves, clamping outside a range, and how curves, gradients and splines are sampled.
 * Results that pass through trigonometry or long sums are compared with a tolerance, while end
 * values and repeated random draws must match exactly. The random test works on static generator
 * state, so it seeds or restores that state before expecting a repeat.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "platform/math/AnimationCurve.h"
#include "platform/math/Gradient.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Random.h"
#include "platform/math/Spline.h"
#include "support/VectorExpectations.h"

using namespace VMR::Platform;

using VMR::Tests::ExpectNear;

TEST(QuaternionTest, EulerReadBackGivesTheSameAnglesInZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // Negative angles come back raised by 360, so -30 reads 330, and whole turns drop out, so
    // 720.5 reads 0.5. The X angles keep away from 90 and 270, where the angles of a rotation are
    // not unique.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},          {{30, 45, 60}, {30, 45, 60}},  {{10, 200, 300}, {10, 200, 300}},
        {{-30, -90, -10}, {330, 270, 350}}, {{0, 360, 0}, {0, 0, 0}},   {{0, 0, 720.5f}, {0, 0, 0.5f}},
        {{80, 170, 5}, {80, 170, 5}},    {{300, 10, 100}, {300, 10, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vector3 back = Quaternion::Euler(c.in).EulerAngles();
        ExpectNear(back, c.out, 2e-3f);
        for (int axis = 0; axis < 3; ++axis) {
            // The tolerance above would let through a value just below zero, so the range is
            // checked on its own.
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
    }
}

TEST(QuaternionTest, EulerReadBackAtGimbalLockStillRebuildsTheRotation) {
    // With X at 90 or 270 degrees, Y and Z turn about the same line and many pairs give one
    // rotation. The rebuilt rotations are therefore compared, not the angles.
    for (const Vector3 in : {Vector3(90, 30, 40), Vector3(-90, 10, 70), Vector3(270, 0, 15)}) {
        const Quaternion q = Quaternion::Euler(in);
        const Quaternion again = Quaternion::Euler(q.EulerAngles());
        EXPECT_LT(Quaternion::Angle(q, again), 0.05f) << in.x << "," << in.y << "," << in.z;
    }
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
    // Z turns X onto Y, then X turns Y onto Z, then Y turns Z onto X.
    ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3::Right(), Vector3::Right());
    // Single-axis turns fix the sign of each angle. The case above fixes the order: applying X,
    // then Y, then Z would send right to (0, 0, -1).
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
}

TEST(QuaternionTest, AngleAxisLookRotationAndInterpolation) {
    ExpectNear(Quaternion::AngleAxis(90, Vector3::Up()) * Vector3::Forward(), Vector3::Right());
    float degrees = 0;
    Vector3 axis;
    // The axis goes in with a length of about 1.41 and comes back as a unit vector, so the caller
    // need not normalise it.
    Quaternion::AngleAxis(73, Vector3(1, 1, 0)).ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 73.0f, 1e-3f);
    ExpectNear(axis, Vector3(1, 1, 0).Normalized());

    const Quaternion look = Quaternion::LookRotation(Vector3(1, 0, 1), Vector3::Up());
    ExpectNear(look * Vector3::Forward(), Vector3(1, 0, 1).Normalized());
    ExpectNear(look * Vector3::Up(), Vector3::Up());
    EXPECT_NEAR(look.EulerAngles().y, 45.0f, 1e-3f);

    const Quaternion a = Quaternion::Identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Slerp(a, b, 0.5f).EulerAngles().y, 45.0f, 1e-3f);
    // Halfway between two rotations Lerp and Slerp agree by symmetry, so both read 45.
    EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).EulerAngles().y, 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    // The shorter way round even when the quaternions sit on opposite hemispheres.
    const Quaternion negated(-b.x, -b.y, -b.z, -b.w);
    // negated is the same rotation as b, but its dot product with a is negative. Without a sign
    // flip the path would take the long way round and read 225 instead of 45.
    EXPECT_NEAR(Quaternion::Slerp(a, negated, 0.5f).EulerAngles().y, 45.0f, 1e-3f);
    ExpectNear((Quaternion::Inverse(b) * b) * Vector3(1, 2, 3), Vector3(1, 2, 3));
}

TEST(MathfTest, RoundToIntSendsHalvesToTheEvenNeighbour) {
    // 2.5 must give 2 where rounding away from zero would give 3. These halves are exact in
    // binary, so they are true ties.
    const std::pair<float, int> cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2},
                                           {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {-2.6f, -3}, {7.0f, 7}};
    for (auto [value, expected] : cases) EXPECT_EQ(Mathf::RoundToInt(value), expected) << value;
}

TEST(MathfTest, ClampLerpApproximatelyAndSmoothDamp) {
    EXPECT_EQ(Mathf::Clamp(5.0f, 0.0f, 1.0f), 1.0f);
    // Lerp limits t = 2 to 1 and stops at 4, while the unclamped form runs on to 2 + 2 * 2 = 6.
    EXPECT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    // The sum rounds to the next float above 1, so the two values differ and must still count as
    // equal.
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));

    float position = 0.0f, velocity = 0.0f, previous = 0.0f;
    for (int frame = 0; frame < 300; ++frame) {
        // velocity is passed by reference and carries the motion from call to call, so it has to
        // live outside the loop. The 300 frames cover 5 seconds, over sixteen times the 0.3
        // smoothing time, and the value may neither fall back nor pass 10.
        position = Mathf::SmoothDamp(position, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        EXPECT_GE(position, previous);
        EXPECT_LE(position, 10.0f);
        previous = position;
    }
    EXPECT_NEAR(position, 10.0f, 1e-3f);
}

TEST(MathfTest, PerlinNoiseIsDeterministicBoundedAndContinuous) {
    float min = 1.0f, max = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float x = i * 0.137f, y = i * 0.071f;
        const float n = Mathf::PerlinNoise(x, y);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        // A step of 0.001 may change the noise by at most 0.01, which would expose a jump at a
        // cell border.
        EXPECT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
        min = std::min(min, n);
        max = std::max(max, n);
    }
    EXPECT_GE(min, 0.0f);
    EXPECT_LE(max, 1.0f);
    EXPECT_GT(max - min, 0.3f);  // it actually varies
    EXPECT_NEAR(Mathf::PerlinNoise(3.0f, 4.0f), 0.5f, 1e-6f);  // lattice points are zero-crossings
}

TEST(RandomTest, SeedRepeatsTheSequenceAndRangesHoldTheirEnds) {
    Random::InitState(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 1000));
    Random::InitState(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]);

    std::set<int> seen;
    // The integer range leaves out its upper end, so -2 to 3 yields -2 up to 2. With 2000 draws
    // over five values, missing one by chance is practically impossible.
    for (int i = 0; i < 2000; ++i) seen.insert(Random::Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // An empty or reversed integer range gives back its first argument.
    EXPECT_EQ(Random::Range(5, 1), 5);
    for (int i = 0; i < 2000; ++i) {
        const float f = Random::Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        // The float range may return its upper end, unlike the integer one.
        EXPECT_LE(f, 2.5f);
    }
    const Random::State state = Random::GetState();
    const float next = Random::Value();
    // Putting back the state taken before the draw makes the next draw repeat it.
    Random::SetState(state);
    EXPECT_EQ(Random::Value(), next);
}

TEST(AnimationCurveTest, HermiteBetweenKeysAndClampedOutside) {
    const AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 10);
    // The slope is 10 / 2 = 5, so time 0.5 gives 2.5. Outside the keys the nearest end value
    // holds.
    EXPECT_NEAR(linear.Evaluate(0.5f), 2.5f, 1e-5f);
    EXPECT_NEAR(linear.Evaluate(1.0f), 5.0f, 1e-5f);
    EXPECT_EQ(linear.Evaluate(-1.0f), 0.0f);
    EXPECT_EQ(linear.Evaluate(5.0f), 10.0f);

    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6f);
    // With s = 0.25 this is 0.1875 - 0.03125.
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-6f);  // 3s^2 - 2s^3

    // Tangents shape the segment: a bump from 0 up and back to 0.
    AnimationCurve bump{{0, 0, 0, 4}, {1, 0, -4, 0}};
    // A key lists time, value, in tangent and out tangent, so 4 leaves the first key and -4 enters
    // the second. At the middle h10 is 0.125 and h11 is -0.125.
    EXPECT_NEAR(bump.Evaluate(0.5f), 1.0f, 1e-6f);  // h10*4 + h11*(-4) = 0.5 + 0.5
    EXPECT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);

    AnimationCurve keys;
    keys.AddKey(1, 5);
    keys.AddKey(0, 1);
    // A key already sits at time 1, so this replaces its value instead of adding a third key. The
    // result is the key's index in time order, not in order of insertion.
    EXPECT_EQ(keys.AddKey(1, 7), 1);
    ASSERT_EQ(keys.Length(), 2);
    EXPECT_EQ(keys.Keys()[0].value, 1.0f);
    EXPECT_EQ(keys.Evaluate(2), 7.0f);
}

TEST(GradientTest, BlendsColourAndAlphaSeparately) {
    Gradient gradient({{Color::Red(), 0.0f}, {Color::Blue(), 1.0f}}, {{1.0f, 0.0f}, {0.0f, 0.5f}});
    const Color mid = gradient.Evaluate(0.5f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.b, 0.5f, 1e-6f);
    // Alpha has its own key times: it reaches 0 at 0.5, when the colour is just halfway, and at
    // 0.25 it is half gone.
    EXPECT_NEAR(mid.a, 0.0f, 1e-6f);
    EXPECT_NEAR(gradient.Evaluate(0.25f).a, 0.5f, 1e-6f);
    EXPECT_EQ(gradient.Evaluate(-3.0f), Color::Red());
    gradient.Mode = GradientMode::Fixed;
    // Fixed mode does not blend: between the keys it takes the colour of the next one, here blue
    // at 1.0.
    EXPECT_EQ(gradient.Evaluate(0.5f).b, 1.0f);
}

TEST(SplineTest, CatmullRomPassesThroughItsPointsAtEvenDistances) {
    const Spline straight = Spline::CatmullRom({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    EXPECT_NEAR(straight.GetLength(), 3.0f, 1e-3f);
    ExpectNear(straight.EvaluatePosition(0.0f), {0, 0, 0});
    // The gaps are 1 and 2, so the parameter must follow distance: the middle point lies at 1/3 of
    // the length, and 0.5 is x = 1.5. Counting by curve would put 0.5 on the middle point.
    ExpectNear(straight.EvaluatePosition(1.0f / 3.0f), {1, 0, 0}, 2e-3f);
    ExpectNear(straight.EvaluatePosition(0.5f), {1.5f, 0, 0}, 2e-3f);
    ExpectNear(straight.EvaluatePosition(1.0f), {3, 0, 0});
    EXPECT_GT(straight.EvaluateTangent(0.5f).x, 0.0f);

    const Spline bend = Spline::CatmullRom({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
    // The two halves mirror each other and have equal length, so the middle point falls at 0.5.
    ExpectNear(bend.EvaluatePosition(0.5f), {1, 1, 0}, 1e-3f);
    const Vector3 top = bend.EvaluateTangent(0.5f).Normalized();
    ExpectNear(top, {1, 0, 0}, 1e-3f);  // level at the apex
    EXPECT_EQ(bend.CurveCount(), 2);

    Spline closed = Spline::CatmullRom({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, true);
    // Closing adds a curve from the last point back to the first, so four points make four curves
    // and the path ends where it began.
    EXPECT_EQ(closed.CurveCount(), 4);
    ExpectNear(closed.EvaluatePosition(1.0f), {0, 0, 0}, 1e-3f);

    // Moving the last knot moves the end of the path.
    BezierKnot last = bend.Knot(2);
    last.Position = {5, 5, 5};
    Spline moved = bend;
    // last is a separate copy of the knot, so the edit takes effect through SetKnot. Parameter 1
    // must then reach the new end, although the path has become longer.
    moved.SetKnot(2, last);
    ExpectNear(moved.EvaluatePosition(1.0f), {5, 5, 5});
}
