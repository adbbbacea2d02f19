/*
 * Binds what the products screen needs into its local container: the placed view, the manager that
 * drives it, and the pop-out menu. The manager is bound conditionally, so the scene can also open
 * in a smaller shell.
 */
#include "collection/pages/products/NewCollectionProductsInstaller.h"

#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/products/NewCollectionProductsController.h"
#include "collection/pages/products/NewCollectionProductsManager.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRollingMenuService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "shop/NewShopService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

void NewCollectionProductsInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // The handle is dereferenced here, so the view must still exist when the bindings are
    // installed.
    container.Bind<NewCollectionProductsController>().FromInstance(*_view);
    // A shell without the application's card and shop services (the navigation's own tests) shows the
    // screen without filling it.
    if (container.HasBinding<Services::Cards::NetCardService>() && container.HasBinding<Services::Cards::CollectionNetService>() &&
        container.HasBinding<Services::Shop::NewShopService>() && container.HasBinding<ProductDetailsService>())
        container.BindInterfacesAndSelfTo<NewCollectionProductsManager>().AsSingle();
    // The manager takes this menu in its constructor although it is bound after it, so nothing may
    // resolve the manager in between.
    container.Bind<UI::NewCollectionGeneralRollingMenuUIController>().FromInstance(*_rollingMenu);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
