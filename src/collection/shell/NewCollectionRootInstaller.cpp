/*
 * Fills the container of the collection's root scene with one shared instance each of the
 * navigation, filter, set, deck, shred, merge and craft services. InstallBindings first has
 * LoadBoxLibrary read the box pictures and binds the result as a ready instance; the rest are
 * registered as singles. The shred and deck services go in when the application's chain and deck
 * services are already bound, so those have to be registered before this runs.
 */
#include "collection/shell/NewCollectionRootInstaller.h"

#include <string>

#include "assets/libraries/EditorAssets.h"
#include "assets/AddressablesService.h"
#include "assets/libraries/DeckBoxExtrasLibrary.h"
#include "cards/DeckExtrasService.h"
#include "cards/DeckNetService.h"
#include "cards/NetCardService.h"
#include "cards/display/NewCollectionBoxLibrary.h"
#include "collection/decks/NewCollectionAutoDeckService.h"
#include "collection/decks/NewCollectionBlastInfoService.h"
#include "collection/operations/CraftRewardService.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/shred/NewCollectionShredNetService.h"
#include "collection/operations/shred/NewCollectionShredService.h"
#include "wallet/BlockchainNetService.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/NewCollectionSetsNetService.h"
#include "collection/pages/missions/NewCollectionMissionsNetService.h"
#include "collection/pages/missions/NewCollectionMissionsService.h"
#include "collection/pages/ProductDetailsNetService.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/decks/NewCollectionDeckBuilderService.h"
#include "collection/decks/NewCollectionDeckContentService.h"
#include "collection/decks/NewCollectionDeckEditionService.h"
#include "collection/decks/NewCollectionDeckSelectionService.h"
#include "collection/shell/NewCollectionCardsSelectionService.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionCurrenciesService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRollingMenuService.h"
#include "collection/shell/NewCollectionDeckBundleService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/CraftNetService.h"
#include "craft/CraftService.h"
#include "net/NetworkSystem.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/popup/PopupService.h"
#include "matchmaking/DeckSelectionService.h"
#include "platform/app/Application.h"
#include "shell/localization/LocalizationService.h"
#include "shell/navigation/NavigationService.h"
#include "shop/NewShopService.h"
#include "systems/env/EnvVariables.h"

namespace VMR::Core::Scenes::Main::NewCollection {

// Does not return null: without an EditorAssets binding, or when Load yields no value, the caller
// gets a default library. The lookup happens during the install, so EditorAssets has to be bound
// by then for box pictures to show.
std::unique_ptr<Services::Cards::NewCollectionBoxLibrary> NewCollectionRootInstaller::LoadBoxLibrary(Platform::DiContainer& container) {
    using Services::Cards::NewCollectionBoxLibrary;
    auto* assets = container.TryResolve<Services::Addressables::EditorAssets>();
    if (!assets) return std::make_unique<NewCollectionBoxLibrary>();
    // A missing or broken record has logged its line: the sets then show no box picture.
    auto library = NewCollectionBoxLibrary::Load(Platform::Application::ReadOnlyDataPath() + "/" + std::string(BOX_LIBRARY_FILE), *assets);
    return std::make_unique<NewCollectionBoxLibrary>(library.value_or(NewCollectionBoxLibrary{}));
}

// The numbers in the comments below count the bindings with the box library as 1, conditional ones
// included: the shred pair keeps 11 and 12 even when it is skipped, and the sets' server
// operations stay 13. A binding added in the middle shifts those after it.
void NewCollectionRootInstaller::InstallBindings(Platform::DiContainer& container) {
    container.Bind<Services::Cards::NewCollectionBoxLibrary>().FromInstance(LoadBoxLibrary(container));
    container.BindInterfacesAndSelfTo<NewCollectionCurrenciesService>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionConsultationService>().AsSingle();
    // The craft interface lets craft code ask which additive scenes are open without depending on
    // this class. The service also takes NewCollectionDeckBundleService, which this method does
    // not bind, so it has to be supplied from outside for the navigation to be built.
    container.BindInterfacesAndSelfTo<NewCollectionNavigationService>().AsSingle().AlsoAs<Craft::ICraftCollectionScenes>();
    container.BindInterfacesAndSelfTo<NewCollectionCardsSelectionService>().AsSingle();
    container.BindInterfacesAndSelfTo<Filters::NewCollectionFiltersService>().AsSingle();
    // Through ICraftSetCards craft code can order a card refetch and read the open set's card
    // maximum, which is absent while no set is open.
    container.BindInterfacesAndSelfTo<NewCollectionProductsService>().AsSingle().AlsoAs<Craft::ICraftSetCards>();
    // 8, 9: the set missions and their server operations.
    container.Bind<Missions::NewCollectionMissionsService>().AsSingle();
    container.Bind<Missions::NewCollectionMissionsNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionRollingMenuService>().AsSingle();
    // 11, 12: the shred flows and their server operations; they wait on the chain's burns (a shell without
    // the application's chain services has no shred).
    if (container.HasBinding<Services::Blockchain::BlockchainNetService>()) {
        // Both shred bindings hang on one check, so a shell has the pair or neither.
        container.BindInterfacesAndSelfTo<Branches::Shred::Logic::NewCollectionShredService>().AsSingle();
        container.Bind<Branches::Shred::Logic::NewCollectionShredNetService>().AsSingle();
    }
    container.Bind<NewCollectionSetsNetService>().AsSingle();
    // 14 to 17: the deck list, the deck page's deck, the deck editor and the deck server operations. A shell
    // without the application's deck services (the navigation's own tests) has no deck screens.
    if (container.HasBinding<Services::Cards::DeckNetService>()) {
        // DeckNetService alone is tested and stands for the application's deck services as a
        // whole: a shell that binds it also has to provide whatever else these four need.
        container.BindInterfacesAndSelfTo<NewCollectionDeckSelectionService>().AsSingle();
        container.BindInterfacesAndSelfTo<NewCollectionDeckContentService>().AsSingle();
        // 16: the deck editor's deck; its rules come with the editor.
        container.BindInterfacesAndSelfTo<NewCollectionDeckEditionService>().AsSingle();
        container.BindInterfacesAndSelfTo<NewCollectionDeckBuilderService>().AsSingle();
    }
    container.BindInterfacesAndSelfTo<ItemDetailsService>().AsSingle().AlsoAs<Craft::ICraftItem>();
    // 19: the way into a design's page; 20: its server operations.
    container.BindInterfacesAndSelfTo<ProductDetailsService>().AsSingle().FromMethod([](Platform::DiContainer& c) {
        // Navigation is required, while the craft and shop services are looked up with TryResolve
        // and passed as pointers, null in a shell that does not bind them. The lambda captures
        // nothing and resolves from the container it is handed.
        return std::make_unique<ProductDetailsService>(c.Resolve<NewCollectionNavigationService>(), c.TryResolve<Services::Craft::CraftService>(),
                                                       c.TryResolve<Services::Shop::NewShopService>());
    });
    container.Bind<ProductDetailsNetService>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionCardStackService>().AsSingle().AlsoAs<Craft::ICraftCardStack>();
    container.BindInterfacesAndSelfTo<Merge::Service::NewCollectionMergeService>().AsSingle().AlsoAs<Craft::ICraftMergeOpener>();
    // 23: the craft result, unless the application stands one in (the craft flows' tests record it).
    if (!container.HasBinding<CraftReward::CraftRewardService>()) container.Bind<CraftReward::CraftRewardService>().AsSingle().AlsoAs<Craft::ICraftRewardDisplay>();
    // 24: the blast info.
    container.BindInterfacesAndSelfTo<Branches::BlastInfo::Service::NewCollectionBlastInfoService>().AsSingle();
    container.BindInterfacesAndSelfTo<NewCollectionAutoDeckService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Network::Craft::CraftNetService>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
