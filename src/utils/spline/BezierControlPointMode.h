/*
 * Names the mode kept for each spline control point.
 */
#pragma once

namespace VMR::Core::Utils::Spline {

enum class BezierControlPointMode : int { Free = 0, Aligned = 1, Mirrored = 2 };

}  // namespace VMR::Core::Utils::Spline
