/*
 * Registers the inventory scene's objects in the dependency container. The four views come in as
 * instances already built with the scene, while the managers and services are given as types,
 * which the container creates and supplies with their constructor arguments.
 */
#include "inventory/screen/InventoryInstaller.h"

#include "assets/AddressablesService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/IconLibrary.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CatalogsService.h"
#include "inventory/screen/BoostersManager.h"
#include "inventory/screen/BoostersUIController.h"
#include "inventory/screen/ChestRatePopupUIController.h"
#include "inventory/screen/InventoryDetailsManager.h"
#include "inventory/screen/InventoryDetailsUIController.h"
#include "inventory/screen/InventoryManager.h"
#include "inventory/screen/InventoryNetService.h"
#include "inventory/screen/InventoryService.h"
#include "inventory/screen/InventoryUIController.h"
#include "net/NetworkSystem.h"
#include "overlays/layout/LayoutService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::Inventory {

void InventoryInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // The handles are dereferenced here, so all four views must exist before the installer runs.
    container.Bind<UI::InventoryUIController>().FromInstance(*_views.List);
    container.Bind<UI::InventoryDetailsUIController>().FromInstance(*_views.Details);
    container.Bind<UI::BoostersUIController>().FromInstance(*_views.Boosters);
    container.Bind<UI::ChestRatePopupUIController>().FromInstance(*_views.Rates);
    // Binding the interfaces as well lets the container find the managers as IInitializable and
    // IDisposable and call Initialize and Dispose on them.
    container.BindInterfacesAndSelfTo<Logic::InventoryManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Logic::InventoryDetailsManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Logic::BoostersManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Service::InventoryNetService>().AsSingle();
    // One shared instance is essential: the list and the details manager reach each other only
    // through this object's events.
    container.BindInterfacesAndSelfTo<Service::InventoryService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Inventory
