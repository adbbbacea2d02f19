#pragma once

#include <vector>

#include "platform/task/Tasks.h"
#include "platform/ui/CanvasGroup.h"

namespace VMR::Core::Utils::Extensions {

// Showing and hiding canvas groups at once: alpha, interactivity, ray-cast blocking and the object's activity.
class CanvasGroupExtensions {
public:
    static void Show(Platform::CanvasGroup& group);
    static void Hide(Platform::CanvasGroup& group);
    static void Show(Platform::CanvasGroup& group, bool isVisible) { isVisible ? Show(group) : Hide(group); }
    static void Show(const std::vector<Platform::CanvasGroup*>& groups, bool areVisibles);

    static constexpr float FADE_DURATION = 0.25f;
    // Fades the alpha; hiding stops interaction at once, showing allows it once the fade is done. A
    // cancellation leaves the group as far as it got (a hidden one stays active but not interactable).
    static Platform::Task<> ShowAsync(Platform::CanvasGroup& group, bool isVisible, Platform::CancellationToken token = {});
    static Platform::Task<> ShowAsync(std::vector<Platform::CanvasGroup*> groups, bool areVisibles,
                                      Platform::CancellationToken token = {});
};

}  // namespace VMR::Core::Utils::Extensions
