/*
 * Puts the page's views into the container and adds its logic where the container can supply it.
 * The views are bound in every case, while the logic comes in two tiers: the details and convert
 * managers need the page's services, and the craft manager needs those and its own set. The tests
 * ask only whether bindings exist and create nothing. Binding order matters, since the logic
 * starts in that order.
 */
#include "collection/pages/item/NewCollectionItemDetailsInstaller.h"

#include "account/UserService.h"
#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/LockCardService.h"
#include "cards/NetCardService.h"
#include "cards/rewards/AcknowledgeNetService.h"
#include "collection/operations/CraftRewardService.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/ItemDetailsService.h"
#include "collection/pages/item/ConvertItemManager.h"
#include "collection/pages/item/ItemConvertPopupUIController.h"
#include "collection/pages/item/ItemDetailsManager.h"
#include "collection/pages/item/ItemDetailsUIController.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/AwakeningAnimationController.h"
#include "craft/CraftController.h"
#include "craft/CraftManager.h"
#include "craft/CraftNetService.h"
#include "craft/CraftService.h"
#include "craft/PowerUpAnimationController.h"
#include "net/SystemInfoService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "shell/localization/LocalizationService.h"
#include "shop/purchase/TokenRateNetService.h"
#include "systems/device/PlatformSystem.h"
#include "wallet/BlockchainNetService.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"
#include "wallet/VmrTokenService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

namespace ItemDetailsInstallerParts {

// The services the page's logic needs beyond the collection's own.
bool HasServices(const Platform::DiContainer& c) {
    // One missing binding makes the whole test false, so the managers are never bound on a partial
    // set. When a manager starts to need another application service, add it here too, or the
    // page's logic may be bound where that service cannot be resolved.
    return c.HasBinding<Services::Cards::DisplayCardsService>() && c.HasBinding<Services::Cards::LockCardService>() &&
           c.HasBinding<Services::Blockchain::MintCardService>() && c.HasBinding<Services::Blockchain::MintNetService>() &&
           c.HasBinding<Services::Blockchain::VmrTokenService>() && c.HasBinding<NewShop::Services::Network::TokenRateNetService>() &&
           c.HasBinding<Services::Craft::CraftService>() && c.HasBinding<Services::WebView::WebViewService>() &&
           c.HasBinding<Services::Addressables::GlobalCardExtrasService>() && c.HasBinding<Services::SystemInfo::SystemInfoService>() &&
           c.HasBinding<Services::User::UserService>() && c.HasBinding<Systems::Device::PlatformSystem>() &&
           c.HasBinding<Transition::Loading::LoadingService>() && c.HasBinding<Context::Popup::PopupService>() &&
           c.HasBinding<Services::Localization::LocalizationService>() && c.HasBinding<Services::Audio::AudioService>() &&
           c.HasBinding<Services::Layout::LayoutService>();
}

// What the craft view's logic needs beyond the page's own.
bool HasCraftServices(const Platform::DiContainer& c) {
    // Kept apart from the page's test so that the details can work where crafting cannot. With the
    // page's services present but no CraftNetService, the details and convert managers are bound
    // and the craft manager is not; with MintCardService missing, none of the three is, even if
    // this test would pass.
    return c.HasBinding<Services::Network::Craft::CraftNetService>() && c.HasBinding<Services::Cards::NetCardService>() &&
           c.HasBinding<Services::Cards::CollectionNetService>() && c.HasBinding<Services::Addressables::SeasonExtrasService>() &&
           c.HasBinding<CraftReward::CraftRewardService>() && c.HasBinding<Transition::Inbox::Services::AcknowledgeNetService>() &&
           c.HasBinding<Services::Blockchain::BlockchainNetService>() && c.HasBinding<Merge::Service::NewCollectionMergeService>() &&
           c.HasBinding<NewCollectionCardStackService>();
}

}  // namespace ItemDetailsInstallerParts

// Dereferences the five view handles without a check, so the scene must have filled all of Views
// before it hands the installer over.
void NewCollectionItemDetailsInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<ItemDetailsUIController>().FromInstance(*_views.Details);
    container.Bind<ItemConvertPopupUIController>().FromInstance(*_views.Convert);
    container.Bind<Craft::Scene::CraftController>().FromInstance(*_views.Craft);
    // A shell without the application's card and wallet services (the navigation's own tests) shows the page unfilled.
    const bool page = ItemDetailsInstallerParts::HasServices(container);
    // The result is kept because the craft manager below depends on it too.
    if (page) {
        // AsSingle shares one object between the manager's own type and its interfaces, and
        // NonLazy has it created even if nothing asks for it. Without that, a manager which nobody
        // injects could leave the page unfilled.
        container.BindInterfacesAndSelfTo<ItemDetailsManager>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<ConvertItemManager>().AsSingle().NonLazy();
    }
    // Starts after the page's logic, on the copy the page shows.
    if (page && ItemDetailsInstallerParts::HasCraftServices(container))
        container.BindInterfacesAndSelfTo<Craft::CraftManager>().AsSingle().NonLazy();
    // These two are views already placed in the scene, so they are bound whether or not the craft
    // manager was.
    container.Bind<Craft::Scene::PowerUpAnimationController>().FromInstance(*_views.PowerUp);
    container.Bind<Craft::Scene::AwakeningAnimationController>().FromInstance(*_views.Awakening);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
