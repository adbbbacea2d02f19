/*
 * Converts slot numbers into label points and bounding boxes, and points back into slot numbers,
 * without keeping any state. All of it rests on one layout: slot i runs from SlotWidth(n) * (i -
 * 1) + 90 to SlotWidth(n) * i + 90 degrees. SlotAt inverts that layout, so a change to one side
 * has to be made on the other.
 */
#include "collection/operations/MergeRingGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

using Platform::Vector2;

namespace {
constexpr float DEG = std::numbers::pi_v<float> / 180.0f;
Vector2 Polar(float radius, float degrees) { return {radius * std::cos(degrees * DEG), radius * std::sin(degrees * DEG)}; }
}  // namespace

Vector2 MergeRingGeometry::LabelPoint(int i, int n, float middleRatio) {
    // Half a slot back from the upper edge is the middle: with n = 4, slot 0 lies at 45 degrees
    // and slot 1 at 135.
    const float theta = SlotWidth(n) * (static_cast<float>(i) - 0.5f) + 90.0f;
    Vector2 point = Polar(RADIUS, theta);
    if (middleRatio < NARROW_MIDDLE_RATIO) point = {point.x * NARROW_LABEL_SCALE, point.y * NARROW_LABEL_SCALE};
    return point;
}

MergeRingGeometry::Box MergeRingGeometry::GetSize(float angleFrom, float angleTo) {
    // A single slot runs from 90 down to -270 degrees. Its corners all lie at the top and the axis
    // tests below would miss the left and the bottom.
    if (angleFrom - angleTo >= 360.0f) return {{0.0f, 0.0f}, {2.0f * RADIUS, 2.0f * RADIUS}};
    std::vector<Vector2> points{Polar(RADIUS, angleFrom), Polar(SUB_RADIUS, angleFrom), Polar(RADIUS, angleTo), Polar(SUB_RADIUS, angleTo)};
    // Between its corners a wedge reaches furthest where it crosses an axis. The test is strict
    // because an axis on the edge is already a corner.
    const auto crosses = [&](float axis) { return angleFrom > axis && angleTo < axis; };
    // The same direction under two angles: with n = 5, slot 0 runs from 90 to 18, but slot 4 runs
    // from 378 to 306 and crosses 360.
    if (crosses(0.0f) || crosses(360.0f)) points.insert(points.end(), {{RADIUS, 0.0f}, {SUB_RADIUS, 0.0f}});
    if (crosses(90.0f)) points.insert(points.end(), {{0.0f, RADIUS}, {0.0f, SUB_RADIUS}});
    if (crosses(180.0f)) points.insert(points.end(), {{-RADIUS, 0.0f}, {-SUB_RADIUS, 0.0f}});
    if (crosses(270.0f)) points.insert(points.end(), {{0.0f, -RADIUS}, {0.0f, -SUB_RADIUS}});
    float minX = points[0].x, maxX = points[0].x, minY = points[0].y, maxY = points[0].y;
    for (const Vector2& p : points) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    const Vector2 size{maxX - minX, maxY - minY};
    return {{minX + size.x / 2.0f, minY + size.y / 2.0f}, size};
}

MergeRingGeometry::Box MergeRingGeometry::SlotBox(int i, int n) {
    const float w = SlotWidth(n);
    // With n = 4, slot 1 runs from 180 to 90 degrees, and its box is centred at (-230, 230) with
    // sides of 460.
    return GetSize(w * static_cast<float>(i) + 90.0f, w * static_cast<float>(i - 1) + 90.0f);
}

int MergeRingGeometry::SlotAt(Vector2 local, int n) {
    if (n <= 0) return -1;
    const double lengths = std::hypot(static_cast<double>(local.x), static_cast<double>(local.y)) * RADIUS;
    double angle = 0.0;
    // The centre has no direction: the angle stays 0, which leads to slot 0, and the division by
    // zero is avoided.
    if (lengths >= 1e-15) {
        const double dot = static_cast<double>(local.y) * RADIUS;
        // Rounding can push the quotient just past 1, where acos would return NaN.
        angle = std::acos(std::clamp(dot / lengths, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    }
    // acos gives 0 to 180 on either side of the top; the sign of x makes it a clockwise angle from
    // 0 to 360.
    if (RADIUS * local.x < 0.0f) angle = -angle;
    if (angle < 0.0) angle += 360.0;
    const int s = static_cast<int>(angle / static_cast<double>(SlotWidth(n)));
    // The angle grows clockwise but the index counter-clockwise: with n = 4, 100 degrees gives s =
    // 1 and slot 3. For s = 0 the remainder turns 4 into slot 0.
    return ((n - s) % n + n) % n;
}

std::vector<int> MergeRingGeometry::AnimationOrder(int n) {
    std::vector<int> order;
    if (n <= 0) return order;
    order.push_back(0);
    // Falling indices go clockwise: n = 4 gives 0, 3, 2, 1.
    for (int i = n - 1; i >= 1; --i) order.push_back(i);
    return order;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic
