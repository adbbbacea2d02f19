#pragma once

#include "platform/math/Vector2.h"
#include "ui/swipe/SwipeEnums.h"

namespace VMR::Core::Scenes::Common::Swipe::Models {

// One measurement of a swipe gesture along a detector's axis.
struct SwipeResult {
    SwipeResult() = default;
    // The percent is stored as a fraction (1 = one full swipe length).
    SwipeResult(SwipePhase phase, Models::SwipeMethod swipeMethod, bool isLeftButton, Platform::Vector2 vectorDirection,
                float thresholdPercent, Models::SwipeDirection swipeDirection, bool thresholdMaxReach)
        : Phase(phase),
          SwipeMethod(swipeMethod),
          VectorDirection(vectorDirection),
          ThresholdPercentNormalized(thresholdPercent / 100.0f),
          IsLeftButton(isLeftButton),
          SwipeDirection(swipeDirection),
          IsThresholdReach(thresholdMaxReach) {}

    SwipePhase Phase = SwipePhase::None;
    Models::SwipeMethod SwipeMethod = Models::SwipeMethod::Horizontal;
    // Screen pixels from the press, the component across the axis forced to 0.
    Platform::Vector2 VectorDirection;
    float ThresholdPercentNormalized = 0.0f;
    bool IsLeftButton = false;
    Models::SwipeDirection SwipeDirection = Models::SwipeDirection::None;
    bool IsThresholdReach = false;
};

// Published when a swipe has finished; the progress is a fraction despite its name.
struct SwipeEndEventResult {
    bool IsOpen = false;
    float ProgressPercent = 0.0f;
};

}  // namespace VMR::Core::Scenes::Common::Swipe::Models
