#include "ui/widgets/OutsideClickDetectionWithEvent.h"

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/ui/EventData.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/RectTransformUtility.h"

namespace VMR::Core::Scenes::Common::UI {

void OutsideClickDetectionWithEvent::OnPointerClick(Platform::PointerEventData& eventData) {
    if (!CanClickOnSelfToClose) {
        if (const Platform::RectTransform* menu = _contextMenu.Get();
            menu && Platform::RectTransformUtility::RectangleContainsScreenPoint(*menu, eventData.Position,
                                                                                 eventData.PressEventCamera()))
            return;
    }
    _closeTarget.OnNext(Platform::Unit{});
    Platform::GameObject& catcher = GetGameObject();
    catcher.SetActive(false);

    Platform::Canvas* canvas = _canvas.Get();
    Platform::GraphicRaycaster* raycaster = canvas ? canvas->GetGameObject().GetComponent<Platform::GraphicRaycaster>() : nullptr;
    if (!raycaster) return;
    std::vector<Platform::RaycastResult> hits;
    raycaster->Raycast(eventData, hits);
    for (const auto& hit : hits) {
        Platform::GameObject* target = hit.Target.Get();
        if (!target || target == &catcher) continue;
        if (Platform::ExecuteEvents::Execute(target, eventData, &Platform::IPointerClickHandler::OnPointerClick)) return;
    }
}

}  // namespace VMR::Core::Scenes::Common::UI
