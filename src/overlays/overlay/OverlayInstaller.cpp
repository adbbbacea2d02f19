/*
 * Binds the cover's view as the instance the scene built, and a single OverlayManager, under its
 * own type and interfaces, that receives it.
 */
#include "overlays/overlay/OverlayInstaller.h"

#include "overlays/overlay/OverlayManager.h"
#include "overlays/overlay/OverlayUIController.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Context::Overlay {

void OverlayInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<OverlayUIController>().FromInstance(*_ui);
    container.BindInterfacesAndSelfTo<OverlayManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Context::Overlay
