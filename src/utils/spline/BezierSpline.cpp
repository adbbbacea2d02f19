/*
 * Evaluates a chain of cubic curves. Locate turns the overall parameter into a curve's first point
 * and a local parameter, and the two getters weight that curve's four points with them. Locate
 * needs at least one curve, so both getters return zero before calling it when there is none.
 */
#include "utils/spline/BezierSpline.h"

#include <algorithm>
#include <cmath>

namespace VMR::Core::Utils::Spline {

using Platform::Vector3;

// points is declared before modes, so it is already filled when its size is read.
BezierSpline::BezierSpline(std::vector<Vector3> controlPoints)
    : points(std::move(controlPoints)), modes(points.size(), BezierControlPointMode::Free) {}

void BezierSpline::Locate(float t, size_t& start, float& local) const {
    const int curves = CurveCount();
    if (t >= 1.0f) {
        // The last whole curve, so trailing points past it never take part.
        start = static_cast<size_t>(curves - 1) * 3;
        local = 1.0f;
        return;
    }
    // With 7 points there are 2 curves: t = 0.75 scales to 1.5, giving index 1, start 3 and local
    // 0.5.
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(curves);
    const int index = std::min(static_cast<int>(scaled), curves - 1);
    local = std::clamp(scaled - static_cast<float>(index), 0.0f, 1.0f);
    start = static_cast<size_t>(index) * 3;
}

Vector3 BezierSpline::GetPoint(float t) const {
    if (CurveCount() == 0) return Vector3::Zero();
    size_t i = 0;
    float u = 0.0f;
    Locate(t, i, u);
    const float v = 1.0f - u;
    return points[i] * (v * v * v) + points[i + 1] * (3.0f * v * v * u) + points[i + 2] * (3.0f * v * u * u) +
           points[i + 3] * (u * u * u);
}

Vector3 BezierSpline::GetDirection(float t) const {
    if (CurveCount() == 0) return Vector3::Zero();
    size_t i = 0;
    float u = 0.0f;
    Locate(t, i, u);
    const float v = 1.0f - u;
    const Vector3 velocity = (points[i + 1] - points[i]) * (3.0f * v * v) + (points[i + 2] - points[i + 1]) * (6.0f * v * u) +
                             (points[i + 3] - points[i + 2]) * (3.0f * u * u);
    const float speed = velocity.Magnitude();
    return speed > 0.00001f ? velocity / speed : Vector3::Zero();
}

}  // namespace VMR::Core::Utils::Spline
