#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"
#include "utils/spline/BezierSpline.h"

namespace VMR::Core::Utils::Spline {

// Tube meshes around a spline: step + 1 rings of radiusPointCount points, the first and last point of
// each ring on the same seam so the texture wraps once around.
class CurveMeshGenerator {
public:
    using RadiusFunction = std::function<float(float)>;

    // An empty mesh when the spline has no curve, step < 1 or radiusPointCount < 2.
    static std::shared_ptr<Platform::Mesh> GenerateMesh(const BezierSpline& spline, float radius, int step, int radiusPointCount,
                                                        Platform::Vector2 uvMultiply, const RadiusFunction& radiusFunction = {});
    static std::shared_ptr<Platform::Mesh> GenerateMesh(const std::vector<Platform::Vector3>& points, float radius, int step,
                                                        int radiusPointCount, Platform::Vector2 uvMultiply,
                                                        const RadiusFunction& radiusFunction = {});
    // A spline through steps samples of the guide from offset on, wrapping past the guide's end.
    static BezierSpline GetSubSpline(const BezierSpline& guideSpline, float offset, float lenght, int steps);
    static std::vector<Platform::Vector3> OrientedPointCircle(Platform::Vector3 position, Platform::Vector3 forward,
                                                              Platform::Vector3 upward, float radius, int radiusPointCount);
};

}  // namespace VMR::Core::Utils::Spline
