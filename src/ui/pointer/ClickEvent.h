#pragma once

#include "platform/math/Vector2.h"
#include "platform/ui/EventData.h"

namespace VMR::Core::UI {

enum class ClickPhase { Press = 0, Release = 1 };

// One press or release of a `Clickable`.
struct ClickEvent {
    ClickPhase Phase = ClickPhase::Press;
    Platform::InputButton Button = Platform::InputButton::Left;
    Platform::Vector2 Position;

    bool IsLeftButton() const { return Button == Platform::InputButton::Left; }
    bool operator==(const ClickEvent&) const = default;
};

enum class DragPhase { PointerDown = 0, Start = 1, Dragging = 2, End = 3 };

// One notification of a `Draggable`: the step is the pointer's movement since the previous drag
// notification, zero for every phase but `Dragging`.
struct DragEvent {
    DragPhase Phase = DragPhase::PointerDown;
    Platform::Vector2 Step;
    Platform::Vector2 Position;
    Platform::InputButton Button = Platform::InputButton::Left;

    bool IsLeftButton() const { return Button == Platform::InputButton::Left; }
    bool operator==(const DragEvent&) const = default;
};

}  // namespace VMR::Core::UI
