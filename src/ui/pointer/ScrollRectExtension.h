#pragma once

#include "platform/math/Vector2.h"

namespace VMR::Platform {
class RectTransform;
class ScrollRect;
}  // namespace VMR::Platform

namespace VMR::Core::UI {

class ScrollRectExtension {
public:
    // The content position meant to bring `child` into view: −(viewport position + child position), after
    // the canvases have been brought up to date.
    static Platform::Vector2 GetSnapToPositionToBringChildIntoView(Platform::ScrollRect& scroll,
                                                                   const Platform::RectTransform& child);
};

}  // namespace VMR::Core::UI
