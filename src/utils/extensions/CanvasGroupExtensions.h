#pragma once

#include <vector>

#include "platform/ui/CanvasGroup.h"

namespace VMR::Core::Utils::Extensions {

// Showing and hiding canvas groups at once: alpha, interactivity, ray-cast blocking and the object's activity.
class CanvasGroupExtensions {
public:
    static void Show(Platform::CanvasGroup& group);
    static void Hide(Platform::CanvasGroup& group);
    static void Show(Platform::CanvasGroup& group, bool isVisible) { isVisible ? Show(group) : Hide(group); }
    static void Show(const std::vector<Platform::CanvasGroup*>& groups, bool areVisibles);
};

}  // namespace VMR::Core::Utils::Extensions
