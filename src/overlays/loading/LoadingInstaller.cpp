/*
 * Binds the loading overlay's two views as the instances the scene already built, and a single
 * manager under its own type and its interfaces, so the container can inject the views into it and
 * run its Initialize and Dispose.
 */
#include "overlays/loading/LoadingInstaller.h"

#include "assets/AddressablesService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/loading/logic/LoadingManager.h"
#include "overlays/loading/ui/BlockingLoadingUIController.h"
#include "overlays/loading/ui/LoadingUIController.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Transition::Loading {

void LoadingInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<UI::LoadingUIController>().FromInstance(*_ui);
    container.Bind<UI::BlockingLoadingUIController>().FromInstance(*_uiBlocking);
    container.BindInterfacesAndSelfTo<Logic::LoadingManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::Loading
