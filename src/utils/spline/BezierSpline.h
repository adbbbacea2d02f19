#pragma once

#include <vector>

#include "platform/math/Vector3.h"
#include "utils/spline/BezierControlPointMode.h"

namespace VMR::Core::Utils::Spline {

// Cubic Bezier curves on a flat list of control points: curve k uses points 3k to 3k + 3. The
// parameter runs 0 to 1 over the curves in equal shares (not by length). Points beyond the last
// whole curve are ignored; with fewer than 4 points there is no curve and evaluation gives zero.
class BezierSpline {
public:
    BezierSpline() = default;
    explicit BezierSpline(std::vector<Platform::Vector3> controlPoints);

    std::vector<Platform::Vector3> points;
    std::vector<BezierControlPointMode> modes;
    bool loop = false;

    int CurveCount() const { return points.size() < 4 ? 0 : static_cast<int>((points.size() - 1) / 3); }
    Platform::Vector3 GetPoint(float t) const;
    // The unit direction of travel; zero where the curve stands still.
    Platform::Vector3 GetDirection(float t) const;

private:
    // The first control point of the curve that t falls on, and t within that curve.
    void Locate(float t, size_t& start, float& local) const;
};

}  // namespace VMR::Core::Utils::Spline
