#pragma once

#include "platform/engine/Component.h"

namespace VMR::Core::Scenes::Common::UI {

// Keeps an element's height on screen in proportion to the screen width, after all updates of a frame.
class ResponsiveYPosition : public Platform::Behaviour {
public:
    ResponsiveYPosition() = default;
    ResponsiveYPosition(const ResponsiveYPosition& other) = default;

    float ReferenceWidth = 1080.0f;
    float ReferenceY = -125.0f;

protected:
    void LateUpdate() override;
};

}  // namespace VMR::Core::Scenes::Common::UI
