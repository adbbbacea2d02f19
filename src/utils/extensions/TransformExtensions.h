#pragma once

#include <string>

#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Utils::Extensions {

class TransformExtensions {
public:
    // "Root/Child/Leaf", with " (<scene>)" appended when asked.
    static std::string GetHierarchyPath(const Platform::Transform& transform, bool includeSceneName = true);
    static void SetScale(Platform::Transform& transform, float scale) { transform.SetLocalScale({scale, scale, scale}); }
    // Shakes put the transform back at its origin when their time is up; a cancellation during the shake
    // leaves it where the last step put it.
    static Platform::Task<> RawShakeAsync(Platform::Transform& transform, Platform::Vector3 direction, float duration,
                                          float magnitude, Platform::CancellationToken token = {});
    static Platform::Task<> PerlinShakeAsync(Platform::Transform& transform, float duration, float frequency, float magnitude,
                                             bool applyDamping, Platform::CancellationToken token = {});
};

}  // namespace VMR::Core::Utils::Extensions
