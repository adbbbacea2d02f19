#pragma once

#include <vector>

#include "platform/math/Vector2.h"

namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic {

// The fodder ring's wedges, in the UI units of the ring's rectangle, angles in degrees counter-clockwise
// from +x. Slot 0 lies just clockwise of the top; the index grows counter-clockwise.
struct MergeRingGeometry {
    static constexpr float RADIUS = 460.0f;
    static constexpr float SUB_RADIUS = 267.5f;
    // Labels move in on narrow screens; the wedges keep their radii.
    static constexpr float NARROW_LABEL_SCALE = 0.8f;
    static constexpr float NARROW_MIDDLE_RATIO = 0.5f;
    // From this many slots on, a slot shows the card's avatar instead of its artwork.
    static constexpr int AVATAR_SLOTS = 4;
    // The merge animation starts the grade labels' fades this far apart.
    static constexpr double GRADE_STEP_SECONDS = 0.225;

    struct Box {
        Platform::Vector2 Center;
        Platform::Vector2 Size;
    };

    static float SlotWidth(int n) { return n > 0 ? 360.0f / static_cast<float>(n) : 0.0f; }
    static float MaskRotation(int i, int n) { return SlotWidth(n) * static_cast<float>(i); }
    static float MaskFillAmount(int n) { return n > 0 ? 1.0f / static_cast<float>(n) : 0.0f; }
    // The middle of the slot's wedge at the outer radius; scaled in on a narrow screen.
    static Platform::Vector2 LabelPoint(int i, int n, float middleRatio);
    // The box bounding the wedge between the two angles (angleFrom above angleTo). A single slot's wedge
    // is the whole ring, whose box is the ring's own.
    static Box GetSize(float angleFrom, float angleTo);
    static Box SlotBox(int i, int n);
    // The slot under a point of the ring's rectangle; -1 for a ring without slots. The top ray belongs to
    // slot 0, and so does the exact centre.
    static int SlotAt(Platform::Vector2 local, int n);
    static bool UsesAvatar(int n) { return n >= AVATAR_SLOTS; }
    // The order the merge animation takes the grade labels in: the top slot, then clockwise round.
    static std::vector<int> AnimationOrder(int n);
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Merge::Logic
