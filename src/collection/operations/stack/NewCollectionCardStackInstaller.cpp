/*
 * Hands the placed view to the scene's container and, where the shell has the services for it, the
 * manager that drives that view. The view is bound in both cases, because the manager takes it as
 * a constructor argument and a bare shell still shows it.
 */
#include "collection/operations/stack/NewCollectionCardStackInstaller.h"

#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/stack/NewCollectionCardStackManager.h"
#include "collection/operations/stack/NewCollectionCardStackUIController.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/CraftService.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack {

void NewCollectionCardStackInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // The handle is dereferenced here, so the view component has to exist by the time the bindings
    // are installed.
    container.Bind<NewCollectionCardStackUIController>().FromInstance(*_view);
    // A shell without the application's card and craft services (the navigation's own tests) shows the
    // screen without filling it.
    if (!container.HasBinding<Services::Cards::NetCardService>() || !container.HasBinding<Services::Craft::CraftService>() ||
        !container.HasBinding<Services::Cards::CollectionNetService>() || !container.HasBinding<Services::SystemInfo::SystemInfoService>())
        return;
    // Binding the interfaces along with the class lets the container find the manager as
    // IInitializable and IDisposable, not only under its own type.
    container.BindInterfacesAndSelfTo<NewCollectionCardStackManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::CardStack
