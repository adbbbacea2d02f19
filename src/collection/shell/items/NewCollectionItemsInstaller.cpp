/*
 * Registers the items branch in a dependency-injection container: the view instance that already
 * exists, then a single manager that depends on it.
 */
#include "collection/shell/items/NewCollectionItemsInstaller.h"

#include "collection/shell/items/NewCollectionItemsController.h"
#include "collection/shell/items/NewCollectionItemsManager.h"
#include "collection/shell/NewCollectionNavigationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items {

void NewCollectionItemsInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<NewCollectionItemsController>().FromInstance(*_view);
    // Binding the interfaces too lets the container reach the manager as an IInitializable and an
    // IDisposable.
    container.BindInterfacesAndSelfTo<NewCollectionItemsManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Items
