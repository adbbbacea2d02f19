/*
 * Evaluates a chain of cubic Bezier curves at a progress measured by distance. Changes to knots or
 * closure mark the length table dirty, and the next length or position query on two or more knots
 * rebuilds it, even through a const method. Locate uses that table to turn progress into a curve
 * and its local parameter, which the Bezier helpers then evaluate.
 */
#include "platform/math/Spline.h"

#include <algorithm>

#include "platform/math/Mathf.h"

namespace VMR::Platform {

namespace {
// The four weights sum to 1, for example 1/8, 3/8, 3/8, 1/8 at t = 0.5; t = 0 gives p0 and t = 1
// gives p3.
Vector3 Bezier(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}
Vector3 BezierDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    const float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}
}  // namespace

Spline::Spline(std::vector<BezierKnot> knots, bool closed) : _knots(std::move(knots)), _closed(closed) {}

Spline Spline::CatmullRom(const std::vector<Vector3>& points, bool closed) {
    std::vector<BezierKnot> knots;
    const int n = static_cast<int>(points.size());
    knots.reserve(points.size());
    for (int i = 0; i < n; ++i) {
        // At an open end the missing neighbour is the point itself, so the difference covers one
        // segment and span is 1. For x = 0, 3, 6 the first handle is 3 / 3 = 1 and the middle one
        // 6 / 6 = 1.
        Vector3 previous = points[static_cast<size_t>(std::max(i - 1, 0))];
        Vector3 next = points[static_cast<size_t>(std::min(i + 1, n - 1))];
        if (closed && n > 2) {
            previous = points[static_cast<size_t>((i - 1 + n) % n)];
            next = points[static_cast<size_t>((i + 1) % n)];
        }
        // Catmull-Rom's derivative is half the span between the neighbours; a Bezier handle is a third of it.
        const float span = (closed && n > 2) || (i > 0 && i < n - 1) ? 2.0f : 1.0f;
        const Vector3 handle = (next - previous) / (3.0f * span);
        knots.push_back(BezierKnot{points[static_cast<size_t>(i)], -handle, handle, Quaternion::Identity()});
    }
    return Spline(std::move(knots), closed);
}

void Spline::SetKnot(int index, const BezierKnot& knot) {
    // A bad index, negative ones included, throws here before anything changes.
    _knots.at(static_cast<size_t>(index)) = knot;
    _dirty = true;
}

void Spline::Add(const BezierKnot& knot) {
    _knots.push_back(knot);
    _dirty = true;
}

void Spline::SetClosed(bool closed) {
    _closed = closed;
    _dirty = true;
}

int Spline::CurveCount() const {
    const int n = Count();
    if (n < 2) return 0;
    // Closing adds a curve from the last knot to the first: four knots make three curves open,
    // four closed.
    return _closed ? n : n - 1;
}

Spline::Curve Spline::CurveAt(int index) const {
    const BezierKnot& a = _knots[static_cast<size_t>(index)];
    const BezierKnot& b = _knots[static_cast<size_t>((index + 1) % Count())];
    return {a.Position, a.Position + a.Rotation * a.TangentOut, b.Position + b.Rotation * b.TangentIn, b.Position};
}

void Spline::EnsureLengths() const {
    if (!_dirty) return;
    _dirty = false;
    const int curves = CurveCount();
    // Each curve owns a block of Samples + 1 entries. The first stays 0 from this fill, which the
    // search in Locate needs as its starting point.
    _arc.assign(static_cast<size_t>(curves * (Samples + 1)), 0.0f);
    float total = 0.0f;
    for (int c = 0; c < curves; ++c) {
        const Curve curve = CurveAt(c);
        Vector3 last = curve.P0;
        float length = 0.0f;
        for (int s = 1; s <= Samples; ++s) {
            const Vector3 p = Bezier(curve.P0, curve.P1, curve.P2, curve.P3, static_cast<float>(s) / Samples);
            length += Vector3::Distance(p, last);
            last = p;
            _arc[static_cast<size_t>(c * (Samples + 1) + s)] = length;
        }
        total += length;
    }
    _length = total;
}

float Spline::GetLength() const {
    EnsureLengths();
    return _length;
}

// Needs at least one curve; the evaluators handle smaller knot counts before calling.
void Spline::Locate(float t, int& curve, float& local) const {
    EnsureLengths();
    const int curves = CurveCount();
    t = Mathf::Clamp01(t);
    // With all the length collapsed to zero, progress is shared evenly among curves instead. At t
    // = 1 the cap selects the last curve with local = 1.
    if (_length <= 0.0f) {
        const float scaled = t * static_cast<float>(curves);
        curve = std::min(static_cast<int>(scaled), curves - 1);
        local = scaled - static_cast<float>(curve);
        return;
    }
    float remaining = t * _length;
    curve = curves - 1;
    for (int c = 0; c < curves; ++c) {
        const float length = _arc[static_cast<size_t>(c * (Samples + 1) + Samples)];
        // The last curve accepts whatever is left, so rounding in the subtractions cannot run past
        // the end.
        if (remaining <= length || c == curves - 1) {
            curve = c;
            break;
        }
        remaining -= length;
    }
    const float* arc = &_arc[static_cast<size_t>(curve * (Samples + 1))];
    const float* end = arc + Samples + 1;
    const float* upper = std::lower_bound(arc, end, remaining);
    if (upper == arc) {
        local = 0.0f;
        return;
    }
    if (upper == end) {
        local = 1.0f;
        return;
    }
    const float* lower = upper - 1;
    const float fraction = *upper > *lower ? (remaining - *lower) / (*upper - *lower) : 0.0f;
    // Interpolates between samples: halfway between samples 8 and 9 gives 8.5 / 32 = 0.265625.
    local = (static_cast<float>(lower - arc) + fraction) / Samples;
}

Vector3 Spline::EvaluatePosition(float t) const {
    if (Count() == 0) return Vector3::Zero();
    if (Count() == 1) return _knots.front().Position;
    int curve = 0;
    float local = 0.0f;
    Locate(t, curve, local);
    const Curve c = CurveAt(curve);
    return Bezier(c.P0, c.P1, c.P2, c.P3, local);
}

// The derivative is taken over the curve's own parameter, not over progress, so its length is not
// the speed of travel; fewer than two knots give zero.
Vector3 Spline::EvaluateTangent(float t) const {
    if (Count() < 2) return Vector3::Zero();
    int curve = 0;
    float local = 0.0f;
    Locate(t, curve, local);
    const Curve c = CurveAt(curve);
    return BezierDerivative(c.P0, c.P1, c.P2, c.P3, local);
}

}  // namespace VMR::Platform
