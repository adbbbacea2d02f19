#include "utils/extensions/CanvasGroupExtensions.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Utils::Extensions {

void CanvasGroupExtensions::Show(Platform::CanvasGroup& group) {
    group.SetInteractable(true);
    group.SetBlocksRaycasts(true);
    group.SetAlpha(1.0f);
    group.GetGameObject().SetActive(true);
}

void CanvasGroupExtensions::Hide(Platform::CanvasGroup& group) {
    group.SetInteractable(false);
    group.SetBlocksRaycasts(false);
    group.SetAlpha(0.0f);
    group.GetGameObject().SetActive(false);
}

void CanvasGroupExtensions::Show(const std::vector<Platform::CanvasGroup*>& groups, bool areVisibles) {
    for (auto* group : groups)
        if (group) Show(*group, areVisibles);
}

}  // namespace VMR::Core::Utils::Extensions
