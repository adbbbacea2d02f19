#include "dashboard/DashboardV2Installer.h"

#include "dashboard/DashboardNetService.h"
#include "dashboard/DashboardService.h"
#include "dashboard/DashboardV2Manager.h"
#include "dashboard/DashboardV2UIController.h"

namespace VMR::Core::Scenes::Main::Dashboard {

void DashboardV2Installer::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<UI::DashboardV2UIController>().FromInstance(*_ui);
    container.BindInterfacesAndSelfTo<DashboardNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<DashboardService>().AsSingle();
    container.BindInterfacesAndSelfTo<DashboardV2Manager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
