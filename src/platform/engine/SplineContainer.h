/*
 * Evaluates splines through the container's transform, so moving, turning or scaling the object
 * carries its curves along. The overloads without an index use spline 0.
 */
#pragma once

#include <vector>

#include "platform/engine/Engine.h"
#include "platform/math/Spline.h"

namespace VMR::Platform {

// Splines placed in the scene: knots are in the container's own space, evaluation answers world space.
class SplineContainer : public Component {
public:
    std::vector<Spline> Splines;

    // Checked access: an index out of range throws std::out_of_range, including a negative one,
    // which becomes a huge size_t, and 0 on an empty container.
    const Spline& GetSpline(int index = 0) const { return Splines.at(static_cast<size_t>(index)); }
    Spline& GetSpline(int index = 0) { return Splines.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(Splines.size()); }

    Vector3 EvaluatePosition(int index, float t) const {
        return GetTransform().TransformPoint(GetSpline(index).EvaluatePosition(t));
    }
    Vector3 EvaluatePosition(float t) const { return EvaluatePosition(0, t); }
    Vector3 EvaluateTangent(int index, float t) const {
        // Position is left out but scale counts: a container scaled by 2 doubles the tangent's
        // length.
        return GetTransform().TransformVector(GetSpline(index).EvaluateTangent(t));
    }
    Vector3 EvaluateTangent(float t) const { return EvaluateTangent(0, t); }
};

}  // namespace VMR::Platform
