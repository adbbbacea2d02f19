/*
 * Fills the merge scene's container in two stages. The four placed UI objects are bound first,
 * unconditionally, so they can be resolved even when the rest is skipped. The manager and the data
 * service follow once the container is found to hold the services listed in the guard, because the
 * manager takes its collaborators from this same container.
 */
#include "collection/operations/NewCollectionMergeInstaller.h"

#include "account/UserService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "collection/operations/CraftRewardService.h"
#include "collection/operations/MergeExporterController.h"
#include "collection/operations/MergeUIController.h"
#include "collection/operations/MergeWidgets.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/NewCollectionMergeDataService.h"
#include "collection/operations/NewCollectionMergeManager.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/CraftNetService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "shell/assets/AccountAssetsService.h"
#include "shell/localization/LocalizationService.h"
#include "systems/device/PlatformSystem.h"
#include "wallet/BlockchainNetService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Merge {

namespace MergeUI = NewCollection::Merge::UI;
using NewCollection::Merge::Logic::NewCollectionMergeManager;
using NewCollection::Merge::Service::NewCollectionMergeDataService;

// Each handle is dereferenced without a check, so all four must point at live objects when this
// runs. FromInstance binds those very objects, which is why the manager later drives the screen
// and popups that were placed in the scene rather than new ones.
void NewCollectionMergeInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<MergeUI::MergeUIController>().FromInstance(*_ui);
    container.Bind<MergeUI::MergeCostPopupUIController>().FromInstance(*_costPopup);
    container.Bind<MergeUI::MergeGradePopupUIController>().FromInstance(*_gradePopup);
    container.Bind<MergeUI::MergeExporterController>().FromInstance(*_export);
    // A shell without the card, craft and chain services (the navigation's own tests) shows the scene inert.
    if (!container.HasBinding<Services::Addressables::GlobalCardExtrasService>() || !container.HasBinding<Services::Cards::DisplayCardsService>() ||
        !container.HasBinding<Services::Cards::NetCardService>() || !container.HasBinding<Services::Blockchain::BlockchainNetService>() ||
        !container.HasBinding<Transition::Inbox::Services::AcknowledgeNetService>() || !container.HasBinding<Transition::Loading::LoadingService>() ||
        !container.HasBinding<Context::Popup::PopupService>() || !container.HasBinding<Services::User::UserService>() ||
        !container.HasBinding<CraftReward::CraftRewardService>() || !container.HasBinding<Services::Audio::AudioService>() ||
        !container.HasBinding<Services::Cards::CollectionNetService>() || !container.HasBinding<Services::Network::Craft::CraftNetService>() ||
        !container.HasBinding<Services::Localization::LocalizationService>() || !container.HasBinding<Services::Layout::LayoutService>() ||
        !container.HasBinding<NewCollectionCardsSelectionService>() || !container.HasBinding<ProductDetailsService>() ||
        !container.HasBinding<ItemDetailsService>() || !container.HasBinding<NewCollectionProductsService>() ||
        !container.HasBinding<Filters::NewCollectionFiltersService>())
        return;
    // The guard above has to keep pace with what the manager resolves as required: one absent
    // service is enough to return early and leave both classes unbound. AccountAssetsService,
    // MaterialsExtrasLibrary and PlatformSystem are left out of it because the manager asks for
    // them with TryResolve and works without them.
    container.BindInterfacesAndSelfTo<NewCollectionMergeManager>().AsSingle();
    // AsSingle gives one shared instance, so whoever resolves the data service in this scene sees
    // the same target, flags and fodder as the manager.
    container.BindInterfacesAndSelfTo<NewCollectionMergeDataService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Merge
