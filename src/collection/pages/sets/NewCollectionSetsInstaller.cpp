/*
 * Registers the sets screen's view and rolling menu in the container, then its manager if the
 * services it depends on are bound. The placed objects go in first and without condition, so the
 * screen can be resolved even where the manager is left out. In that case nothing subscribes to
 * the view or requests data for it.
 */
#include "collection/pages/sets/NewCollectionSetsInstaller.h"

#include "assets/AddressablesService.h"
#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "cards/display/NewCollectionBoxLibrary.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/NewCollectionSetsNetService.h"
#include "collection/pages/sets/NewCollectionSetsController.h"
#include "collection/pages/sets/NewCollectionSetsManager.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRollingMenuService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"
#include "craft/CraftService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "wallet/MintCardService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets {

void NewCollectionSetsInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // Both handles are dereferenced without a check, so the view and the menu must be alive when
    // the installer runs.
    container.Bind<NewCollectionSetsController>().FromInstance(*_view);
    container.Bind<UI::NewCollectionGeneralRollingMenuUIController>().FromInstance(*_rollingMenu);
    // A shell without the application's card, chain and craft services (the navigation's own tests)
    // shows the screen without filling it.
    if (!container.HasBinding<Services::Cards::NetCardService>() || !container.HasBinding<Services::Blockchain::MintCardService>() ||
        !container.HasBinding<Services::Craft::CraftService>() || !container.HasBinding<Services::Cards::CollectionNetService>())
        return;
    // A single instance answers for the manager's own type and for its interfaces, so they share
    // one set of subscriptions and tokens.
    container.BindInterfacesAndSelfTo<NewCollectionSetsManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Sets
