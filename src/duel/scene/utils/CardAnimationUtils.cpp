/*
 * Works out card positions and curves from its arguments alone and keeps no state between calls.
 * FanDisposition places each card in the transform's local space, then converts to world space;
 * Subdivide and CreateSpline both work on plain point lists, in the space those points are given
 * in.
 */
#include "duel/scene/utils/CardAnimationUtils.h"

#include <cmath>
#include <string>

#include "platform/engine/Transform.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Play::Utils {

namespace {
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
}

std::vector<std::pair<Platform::Vector3, Platform::Quaternion>> CardAnimationUtils::FanDisposition(
    int cardCount, Platform::Vector3 fanCenter, float fanRadius, float angleSpacing, float globalAngleOffset,
    float individualForwardRotation, float individualVerticalRotation, const std::vector<float>* individualYOffsets,
    const Platform::Transform& transform) {
    std::vector<std::pair<Platform::Vector3, Platform::Quaternion>> layout;
    if (cardCount <= 0) return layout;
    // Checked before the loop, which indexes the offsets without a test of its own. A longer list
    // is accepted and its extra entries are ignored.
    if (individualYOffsets && individualYOffsets->size() < static_cast<size_t>(cardCount)) {
        Core::Utils::Logging::Log::Error("Fan of " + std::to_string(cardCount) + " cards given " +
                                             std::to_string(individualYOffsets->size()) + " offsets",
                                         LOG);
        return layout;
    }
    layout.reserve(static_cast<size_t>(cardCount));
    const Platform::Quaternion worldRotation = transform.Rotation();
    for (int i = 0; i < cardCount; ++i) {
        // The first card sits at the offset itself, so the caller centres the fan: three cards,
        // spacing 10 and offset 80 give 80, 90 and 100 degrees, spread evenly around 90, straight
        // above the centre in local space.
        const float angle = globalAngleOffset + static_cast<float>(i) * angleSpacing;
        const float radius = fanRadius + (individualYOffsets ? (*individualYOffsets)[static_cast<size_t>(i)] : 0.0f);
        const float radians = angle * DEGREES_TO_RADIANS;
        const Platform::Vector3 point{fanCenter.x + std::cos(radians) * radius, fanCenter.y + std::sin(radians) * radius,
                                      fanCenter.z};
        // The axis runs from the card to the fan centre, so the card tilts about its own radius
        // line.
        const Platform::Quaternion tilt =
            Platform::Quaternion::AngleAxis(individualVerticalRotation, {fanCenter.x - point.x, fanCenter.y - point.y, 0.0f});
        // The card turns along with its place on the arc: at 90 degrees, a forward rotation of -90
        // leaves no spin.
        const Platform::Quaternion spin = Platform::Quaternion::AngleAxis(angle + individualForwardRotation, {0, 0, 1});
        // Rotations apply from right to left: spin, then tilt, both in local space, then the
        // transform's rotation. Changing the order changes the pose.
        layout.emplace_back(transform.TransformPoint(point), worldRotation * tilt * spin);
    }
    return layout;
}

Platform::Spline CardAnimationUtils::CreateSpline(const std::vector<Platform::Vector3>& knotPositions) {
    // A Catmull-Rom curve passes through its knots, so the points serve as knots unchanged.
    return Platform::Spline::CatmullRom(knotPositions, false);
}

std::vector<Platform::Vector3> CardAnimationUtils::Subdivide(const std::vector<Platform::Vector3>& points, int /*iterationCount*/) {
    std::vector<Platform::Vector3> result;
    // Must come before the reserve: for zero points, 0 * 2 - 1 wraps round to the largest size_t.
    if (points.empty()) return result;
    result.reserve(points.size() * 2 - 1);
    for (size_t i = 0; i < points.size(); ++i) {
        // The midpoint goes in ahead of its right-hand point, which keeps the order: 0, 4, 10 on
        // one axis become 0, 2, 4, 7, 10.
        if (i > 0) result.push_back((points[i - 1] + points[i]) * 0.5f);
        result.push_back(points[i]);
    }
    return result;
}

}  // namespace VMR::Core::Scenes::Main::Play::Utils
