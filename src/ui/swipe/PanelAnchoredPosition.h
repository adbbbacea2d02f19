#pragma once

#include "platform/math/Vector2.h"
#include "ui/swipe/BasePanel.h"

namespace VMR::Core::Scenes::Common::Swipe::Panel {

// A panel whose value is the rectangle's anchored position; a step moves it by the gap to its neighbour.
class PanelAnchoredPosition : public BasePanel<Platform::Vector2> {
public:
    PanelAnchoredPosition(Platform::RectTransform& rect, int index);

    Platform::Vector2 Get() const override;
    void Set(const Platform::Vector2& value) override;
    Platform::Vector2 Lerp(const Platform::Vector2& start, const Platform::Vector2& end, float progress) const override;
    Platform::Vector2 GetDestination(Models::SwipeDirection direction, const List& panels) const override;
};

}  // namespace VMR::Core::Scenes::Common::Swipe::Panel
