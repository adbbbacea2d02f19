/*
 * Classifies a drag from its latest steps. Add keeps a sliding window of steps and asks
 * CheckOrientation about each one, and a single step that is not clearly vertical makes the whole
 * answer Horizontal.
 */
#include "duel/board/world/hand/DragBuffer.h"

#include "utils/MathUtils.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::Logic {

namespace {
// The bounds in radians, as single-precision constants, so that a step right on a bound classes the same
// way on every build.
constexpr float HAND_DRAG_44 = 0.7679449f;
constexpr float HAND_DRAG_46 = 0.8028515f;
constexpr float HAND_DRAG_134 = 2.3387413f;
constexpr float HAND_DRAG_136 = 2.373648f;
constexpr float HAND_DRAG_180 = 3.1415927f;

bool HandDragWithin(float value, float min, float max) { return value >= min && value <= max; }
}  // namespace

Orientation DragBuffer::Add(Platform::Vector2 step) {
    _steps.push_back(step);
    if (static_cast<int>(_steps.size()) < MIN_STEP_COUNT) return Orientation::Horizontal;
    // The window never exceeds 8 steps: a ninth pushes out the oldest. In a full window one
    // sideways step therefore blocks Vertical until eight more have followed.
    if (static_cast<int>(_steps.size()) > MAX_STEP_COUNT) _steps.erase(_steps.begin());
    for (const auto& buffered : _steps) {
        const auto orientation = CheckOrientation(Core::Utils::MathUtils::GetRadianAngle(buffered));
        if (!orientation || *orientation == Orientation::Horizontal) return Orientation::Horizontal;
    }
    return Orientation::Vertical;
}

std::optional<Orientation> DragBuffer::CheckOrientation(float angle) {
    // Takes radians from -pi to pi, bounds included. For example 1.57 is Vertical, 3.0 is
    // Horizontal, and 0.785 lies between 0.768 and 0.803 and gives nothing, which Add counts as
    // Horizontal.
    if (HandDragWithin(angle, -HAND_DRAG_44, HAND_DRAG_44) || HandDragWithin(angle, HAND_DRAG_136, HAND_DRAG_180) ||
        HandDragWithin(angle, -HAND_DRAG_180, -HAND_DRAG_136))
        return Orientation::Horizontal;
    if (HandDragWithin(angle, HAND_DRAG_46, HAND_DRAG_134) || HandDragWithin(angle, -HAND_DRAG_134, -HAND_DRAG_46))
        return Orientation::Vertical;
    return std::nullopt;
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::Logic
