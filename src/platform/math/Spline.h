#pragma once

#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {

// A knot of a cubic Bezier spline; tangents are offsets from the position in the knot's own rotation.
struct BezierKnot {
    Vector3 Position;
    Vector3 TangentIn;
    Vector3 TangentOut;
    Quaternion Rotation = Quaternion::Identity();
};

// A chain of cubic Bezier curves through its knots. Evaluation takes a progress in [0, 1] along the
// spline's length, so equal steps of progress cover equal distances.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots, bool closed = false);

    // An open (or closed) Catmull-Rom spline through the points, in order.
    static Spline CatmullRom(const std::vector<Vector3>& points, bool closed = false);

    const std::vector<BezierKnot>& Knots() const { return _knots; }
    int Count() const { return static_cast<int>(_knots.size()); }
    const BezierKnot& Knot(int index) const { return _knots.at(static_cast<size_t>(index)); }
    void SetKnot(int index, const BezierKnot& knot);
    void Add(const BezierKnot& knot);
    bool Closed() const { return _closed; }
    void SetClosed(bool closed);
    int CurveCount() const;

    Vector3 EvaluatePosition(float t) const;
    // Derivative of the position along the curve (not normalised).
    Vector3 EvaluateTangent(float t) const;
    float GetLength() const;

private:
    struct Curve {
        Vector3 P0, P1, P2, P3;
    };
    Curve CurveAt(int index) const;
    // Curve index and the curve's own parameter for a progress along the whole length.
    void Locate(float t, int& curve, float& local) const;
    void EnsureLengths() const;

    std::vector<BezierKnot> _knots;
    bool _closed = false;
    static constexpr int Samples = 32;
    mutable bool _dirty = true;
    // Per curve, arc length at each of Samples + 1 parameter steps.
    mutable std::vector<float> _arc;
    mutable float _length = 0.0f;
};

}  // namespace VMR::Platform
