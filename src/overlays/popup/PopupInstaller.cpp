/*
 * Binds the view that the scene built and a single manager driving it, then lets the banner listen
 * to the connection status if the container can supply one.
 */
#include "overlays/popup/PopupInstaller.h"

#include "overlays/popup/networkstatus/IConnectionStatus.h"
#include "overlays/popup/networkstatus/NetworkStatusUIController.h"
#include "overlays/popup/logic/PopupManager.h"
#include "overlays/popup/PopupService.h"
#include "overlays/popup/view/PopUpUIController.h"
#include "shell/back/BackService.h"
#include "platform/di/InstantiationService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"

namespace VMR::Core::Scenes::Context::Popup {

PopupInstaller::PopupInstaller(View::PopUpUIController& ui, NetworkStatus::NetworkStatusUIController& banner)
    : _ui(&ui), _banner(&banner) {}

void PopupInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<View::PopUpUIController>().FromInstance(*_ui);
    // Bound under its interfaces too, so the container also knows it as initializable and
    // disposable; PopupManager subscribes only in Initialize.
    container.BindInterfacesAndSelfTo<Logic::PopupManager>().AsSingle();
    auto* banner = _banner.Get();
    if (auto* status = container.TryResolve<Services::Network::IConnectionStatus>(); status && banner) banner->Listen(*status);
}

}  // namespace VMR::Core::Scenes::Context::Popup
