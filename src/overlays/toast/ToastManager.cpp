/*
 * Subscribes to the service's show event and passes each toast's text and sorting order to the
 * view, leaving its sound unused.
 */
#include "overlays/toast/ToastManager.h"

#include "overlays/toast/ToastService.h"
#include "overlays/toast/ToastUIController.h"

namespace VMR::Core::Scenes::Context::Toast {

void ToastManager::Initialize() {
    _sub = _service.ShowEvent().Subscribe([this](const ToastModel& model) { OnToast(model); });
}

void ToastManager::OnToast(const ToastModel& model) { _ui.DisplayToast(model.Text, model.CanvasSortOrder); }

}  // namespace VMR::Core::Scenes::Context::Toast
