/*
 * Handles one panel in a row of panels: it reads, sets and blends the anchored position and works
 * out where the panel lands when the row moves one step. Destinations rest on StartState values,
 * not on live positions, so a half-finished drag does not alter them.
 */
#include "ui/swipe/PanelAnchoredPosition.h"

#include <algorithm>
#include <cmath>

namespace VMR::Core::Scenes::Common::Swipe::Panel {

using Models::SwipeDirection;
using Platform::Vector2;

PanelAnchoredPosition::PanelAnchoredPosition(Platform::RectTransform& rect, int index) {
    RectPanel = &rect;
    Index = index;
    StartState = Get();
}

Vector2 PanelAnchoredPosition::Get() const {
    const Platform::RectTransform* rect = RectPanel.Get();
    return rect ? rect->AnchoredPosition() : Vector2();
}

void PanelAnchoredPosition::Set(const Vector2& value) {
    if (Platform::RectTransform* rect = RectPanel.Get()) rect->SetAnchoredPosition(value);
}

Vector2 PanelAnchoredPosition::Lerp(const Vector2& start, const Vector2& end, float progress) const {
    return Vector2::LerpUnclamped(start, end, std::clamp(progress, 0.0f, 1.0f));
}

// The distance comes from the neighbour and the sign from the direction. With resting x of 0, 300
// and 600, Left takes panel 1 to 300 - 300 = 0; panel 2 has no next neighbour, so it uses the gap
// to panel 1 and goes to 300.
Vector2 PanelAnchoredPosition::GetDestination(SwipeDirection direction, const List& panels) const {
    const int count = static_cast<int>(panels.size());
    const auto at = [&](int index) -> const BasePanel<Vector2>* {
        return index >= 0 && index < count ? panels[static_cast<size_t>(index)].get() : nullptr;
    };
    const BasePanel<Vector2>* neighbour = nullptr;
    switch (direction) {
        case SwipeDirection::Down:
        case SwipeDirection::Left:
            neighbour = at(Index + 1) ? at(Index + 1) : at(Index - 1);
            break;
        case SwipeDirection::Up:
        case SwipeDirection::Right:
            neighbour = at(Index - 1) ? at(Index - 1) : at(Index + 1);
            break;
        default:
            // A panel that is its own neighbour has a gap of zero, so it stays where it is.
            neighbour = this;
            break;
    }
    // Without a neighbour (a row of one) the panel stays where it rests.
    if (!neighbour) return StartState;
    const Vector2 gap(std::abs(StartState.x - neighbour->StartState.x), std::abs(StartState.y - neighbour->StartState.y));
    if (direction == SwipeDirection::Up || direction == SwipeDirection::Right) return StartState + gap;
    return StartState - gap;
}

}  // namespace VMR::Core::Scenes::Common::Swipe::Panel
