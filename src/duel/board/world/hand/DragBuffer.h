#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vector2.h"

namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::Logic {

enum class Orientation { Vertical = 0, Horizontal = 1 };

// Tells a sideways swipe of the fan from a vertical pull of a card: only a run of recent steps that are
// all near the vertical axis reads as a pull. Too few steps read as a swipe.
class DragBuffer {
public:
    static constexpr int MIN_STEP_COUNT = 4;
    static constexpr int MAX_STEP_COUNT = 8;
    static constexpr float DEGREE_THRESHOLD = 44.0f;

    Orientation Add(Platform::Vector2 step);
    void Clear() { _steps.clear(); }
    // Nothing in the two-degree bands between the horizontal and the vertical ranges.
    static std::optional<Orientation> CheckOrientation(float angle);

private:
    std::vector<Platform::Vector2> _steps;
};

}  // namespace VMR::Core::Scenes::Main::Play::Branches::World::Hand::Logic
