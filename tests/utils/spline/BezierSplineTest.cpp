/*
 * Checks how a list of control points becomes cubic curves and how a parameter from 0 to 1 runs
 * over the whole chain. Neighbouring curves share an end point, so 4 points make one curve and 7
 * make two. The cases also pin what happens outside that range, with leftover points and with too
 * few points.
 */
#include <gtest/gtest.h>

#include "support/VectorExpectations.h"
#include "utils/spline/BezierSpline.h"

using VMR::Core::Utils::Spline::BezierSpline;
using VMR::Platform::Vector3;

using VMR::Tests::ExpectNear;

TEST(BezierSplineTest, CurvesAndEndPoints) {
    const BezierSpline one({{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}});
    EXPECT_EQ(one.CurveCount(), 1);
    ExpectNear(one.GetPoint(0.0f), {0, 0, 0});
    ExpectNear(one.GetPoint(1.0f), {4, 0, 0});
    ExpectNear(one.GetPoint(0.5f), {2, 1.5f, 0});  // (P0 + 3 P1 + 3 P2 + P3) / 8
    ExpectNear(one.GetPoint(-0.5f), {0, 0, 0});
    ExpectNear(one.GetPoint(2.0f), {4, 0, 0});

    // The fourth point ends the first curve and starts the second, so 0.5 of the whole spline
    // lands exactly on it.
    const BezierSpline two({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 3, 3}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}});
    EXPECT_EQ(two.CurveCount(), 2);
    ExpectNear(two.GetPoint(0.5f), {3, 3, 3});
    ExpectNear(two.GetPoint(1.0f), {6, 0, 0});
}

TEST(BezierSplineTest, PointsPastTheLastWholeCurveAreIgnored) {
    for (const auto& extra : {std::vector<Vector3>{{9, 9, 9}}, std::vector<Vector3>{{9, 9, 9}, {8, 8, 8}}}) {
        std::vector<Vector3> points = {{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}};
        points.insert(points.end(), extra.begin(), extra.end());
        const BezierSpline spline(points);
        EXPECT_EQ(spline.CurveCount(), 1);
        ExpectNear(spline.GetPoint(1.0f), {3, 0, 0});
        ExpectNear(spline.GetPoint(5.0f), {3, 0, 0});
        // The end direction comes from the last two points of the whole curve: (3,0,0) - (2,1,0) =
        // (1,-1,0), then normalised.
        ExpectNear(spline.GetDirection(1.0f), Vector3{1, -1, 0}.Normalized());
    }
}

TEST(BezierSplineTest, DirectionIsUnitOrZero) {
    const BezierSpline straight({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    ExpectNear(straight.GetDirection(0.3f), {1, 0, 0});
    // Coincident points give a zero derivative, which has no direction; the result is an exact
    // zero vector.
    const BezierSpline still({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(still.GetDirection(0.5f), Vector3::Zero());
    const BezierSpline tooShort({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(tooShort.CurveCount(), 0);
    EXPECT_EQ(tooShort.GetPoint(0.5f), Vector3::Zero());
}
