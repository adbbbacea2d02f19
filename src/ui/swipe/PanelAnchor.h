#pragma once

#include "ui/swipe/BasePanel.h"
#include "ui/swipe/SwipeAnchorParam.h"

namespace VMR::Core::Scenes::Common::Swipe::Panel {

// A panel whose value is the rectangle's whole anchor layout.
class PanelAnchor : public BasePanel<Models::SwipeAnchorParam> {
public:
    PanelAnchor(Platform::RectTransform& rect, const Models::SwipeAnchorParam& endState,
                Models::SwipeDirection interactableDirection);

    Models::SwipeDirection InteractableDirection;

    Models::SwipeAnchorParam Get() const override;
    void Set(const Models::SwipeAnchorParam& value) override;
    Models::SwipeAnchorParam Lerp(const Models::SwipeAnchorParam& start, const Models::SwipeAnchorParam& end,
                                  float progress) const override;
    // Anchor panels are never moved by destinations.
    Models::SwipeAnchorParam GetDestination(Models::SwipeDirection direction, const List& panels) const override;
};

}  // namespace VMR::Core::Scenes::Common::Swipe::Panel
