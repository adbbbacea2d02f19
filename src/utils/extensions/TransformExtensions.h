#pragma once

#include <string>

#include "platform/engine/Transform.h"

namespace VMR::Core::Utils::Extensions {

class TransformExtensions {
public:
    // "Root/Child/Leaf", with " (<scene>)" appended when asked.
    static std::string GetHierarchyPath(const Platform::Transform& transform, bool includeSceneName = true);
    static void SetScale(Platform::Transform& transform, float scale) { transform.SetLocalScale({scale, scale, scale}); }
};

}  // namespace VMR::Core::Utils::Extensions
