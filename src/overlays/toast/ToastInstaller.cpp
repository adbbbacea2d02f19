/*
 * Binds the view already in the scene and one manager, which the container builds from that view
 * and the toast service.
 */
#include "overlays/toast/ToastInstaller.h"

#include "overlays/toast/ToastManager.h"
#include "overlays/toast/ToastService.h"
#include "overlays/toast/ToastUIController.h"
#include "platform/di/InstantiationService.h"

namespace VMR::Core::Scenes::Context::Toast {

void ToastInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // The view must exist by now: its handle is dereferenced here.
    container.Bind<ToastUIController>().FromInstance(*_ui);
    container.BindInterfacesAndSelfTo<ToastManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Context::Toast
