#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/math/Quaternion.h"
#include "platform/math/Spline.h"
#include "platform/math/Vector3.h"

namespace VMR::Platform {
class Transform;
}

namespace VMR::Core::Scenes::Main::Play::Utils {

// Geometry for laying cards out in a fan or along a smooth curve. Angles are in degrees.
class CardAnimationUtils {
public:
    static constexpr std::string_view LOG = "CardAnimationUtils";

    // One (world position, world rotation) per card, in card order, on an arc around fanCenter in the
    // transform's local space. Offsets, when given, add to each card's radius and need one entry per card:
    // a shorter list gives an error line and no layout.
    static std::vector<std::pair<Platform::Vector3, Platform::Quaternion>> FanDisposition(
        int cardCount, Platform::Vector3 fanCenter, float fanRadius, float angleSpacing, float globalAngleOffset,
        float individualForwardRotation, float individualVerticalRotation, const std::vector<float>* individualYOffsets,
        const Platform::Transform& transform);

    // An open curve through every point, in order.
    static Platform::Spline CreateSpline(const std::vector<Platform::Vector3>& knotPositions);

    // The points with each pair's midpoint between them: n points give 2n - 1. One pass, whatever the count.
    static std::vector<Platform::Vector3> Subdivide(const std::vector<Platform::Vector3>& points, int iterationCount);
};

}  // namespace VMR::Core::Scenes::Main::Play::Utils
