#pragma once

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::Utils {

class RectTransformUtils {
public:
    // Highest and lowest screen y of the rectangle's corners; no camera means the main camera.
    static void GetTopAndBottomYInScreenSpace(const Platform::RectTransform& rt, float& topY, float& bottomY,
                                              const Platform::Camera* camera = nullptr);
};

}  // namespace VMR::Core::Utils
