/*
 * Fills the slot row by cloning one hidden template tile into a container and remembering the
 * clones in the order they were made. The list holds handles, so a tile destroyed elsewhere reads
 * as null and is skipped instead of being touched.
 */
#include "dashboard/IncubatorUIController.h"

#include "dashboard/IncubatorWidget.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Main::Dashboard::UI {

void IncubatorUIController::Start() {
    if (auto* tile = _parts.IncubatorTemplate.Get()) tile->GetGameObject().SetActive(false);
}

IncubatorWidget* IncubatorUIController::CreateIncubator() {
    auto* tile = _parts.IncubatorTemplate.Get();
    auto* container = _parts.IncubatorContainer.Get();
    if (!tile || !container || !_instantiation) return nullptr;
    IncubatorWidget& created = _instantiation->Instantiate(*tile, container);
    // Start switches the template off, so the clone is switched on explicitly.
    created.GetGameObject().SetActive(true);
    _widgets.emplace_back(&created);
    return &created;
}

void IncubatorUIController::ClearIncubators() {
    for (auto& widget : _widgets)
        if (auto* live = widget.Get()) Platform::Destroy(live->GetGameObject());
    // Dead handles go too, so the next fill starts from an empty list.
    _widgets.clear();
}

std::vector<IncubatorWidget*> IncubatorUIController::Widgets() const {
    std::vector<IncubatorWidget*> live;
    for (const auto& widget : _widgets)
        if (auto* tile = widget.Get()) live.push_back(tile);
    return live;
}

}  // namespace VMR::Core::Scenes::Main::Dashboard::UI
