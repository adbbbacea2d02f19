#include "overlays/popup/PopupInstaller.h"

#include "overlays/popup/logic/PopupManager.h"
#include "overlays/popup/PopupService.h"
#include "overlays/popup/view/PopUpUIController.h"
#include "shell/back/BackService.h"
#include "shell/injection/InstantiationService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Context::Popup {

void PopupInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<View::PopUpUIController>().FromInstance(*_ui);
    container.BindInterfacesAndSelfTo<Logic::PopupManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Context::Popup
