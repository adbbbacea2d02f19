/*
 * Builds the set carousel's boxes by cloning a template into the row and registering each clone
 * with the carousel.
 */
#include "profile/ui/NewProfileSetSelectionUIController.h"

#include "platform/di/InstantiationService.h"
#include "platform/engine/GameObject.h"
#include "profile/ui/NewProfileSetSelectionWidget.h"
#include "ui/widgets/CarouselController.h"

namespace VMR::Core::Scenes::Transition::Profile::UI {

void NewProfileSetSelectionUIController::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_parts.TemplateWidget, _parts.SetWidgetContainer, _parts.CarouselController);
}

NewProfileSetSelectionWidget* NewProfileSetSelectionUIController::CreateBox(std::shared_ptr<Platform::Sprite> sprite, int index) {
    auto* prototype = _parts.TemplateWidget.Get();
    auto* container = _parts.SetWidgetContainer.Get();
    // Without a template, a container or the injected service no box can be made, so callers must
    // expect null.
    if (!prototype || !container || !_instantiation) return nullptr;
    auto& box = _instantiation->Instantiate(*prototype, container);
    // Activated explicitly, so the box shows even if the template is kept inactive.
    box.GetGameObject().SetActive(true);
    box.SetData(std::move(sprite));
    // The carousel is optional: without it the box is still created and returned, just not
    // registered.
    if (auto* carousel = _parts.CarouselController.Get())
        carousel->AddItem(static_cast<Platform::RectTransform&>(box.GetGameObject().GetTransform()), index);
    return &box;
}

}  // namespace VMR::Core::Scenes::Transition::Profile::UI
