#pragma once

namespace VMR::Core::Scenes::Common::Swipe::Models {

enum class SwipePhase { None = 0, Start = 1, Swipping = 2, End = 3 };
enum class SwipeDirection { None = 0, Up = 1, Down = 2, Right = 3, Left = 4 };
enum class SwipeMethod { Horizontal = 0, Vertical = 1 };
enum class SwipePanelFocus { First = 0, Last = 1, Middle = 2, ByIndex = 3 };
enum class SwipePanelState { Close = 0, Open = 1 };
enum class SwipeThresholdype { Self = 0, Parent = 1, Target = 2 };

// Up and Down, Right and Left swap; None (or any other value) has no opposite and comes back as given.
constexpr SwipeDirection Opposite(SwipeDirection direction) {
    switch (direction) {
        case SwipeDirection::Up: return SwipeDirection::Down;
        case SwipeDirection::Down: return SwipeDirection::Up;
        case SwipeDirection::Right: return SwipeDirection::Left;
        case SwipeDirection::Left: return SwipeDirection::Right;
        default: return direction;
    }
}

}  // namespace VMR::Core::Scenes::Common::Swipe::Models
