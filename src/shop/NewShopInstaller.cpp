/*
 * Fills the shop scene's dependency container in a fixed sequence: the picture library, the placed
 * views, the mapper and network services, the shared services and last the managers. The library
 * and the views go in as objects that already exist, while the others are bound as single
 * instances for the container to supply. One library is bound whether or not its file could be
 * read, so the classes that ask for it depend on its sprites being set, not on the binding being
 * there.
 */
#include "shop/NewShopInstaller.h"

#include "account/ClaimableService.h"
#include "account/TimeService.h"
#include "account/UserService.h"
#include "assets/AddressablesService.h"
#include "assets/libraries/EditorAssets.h"
#include "assets/libraries/IconLibrary.h"
#include "cards/CatalogsService.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "cards/rewards/RewardDisplayService.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "net/NetworkSystem.h"
#include "net/SystemInfoService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shop/NewShopLibrary.h"
#include "shop/NewShopService.h"
#include "shop/content/NewShopContentNetService.h"
#include "shop/content/NewShopContentService.h"
#include "shop/content/NewShopMapper.h"
#include "shop/content/NewShopNavigationManager.h"
#include "shop/popups/NewShopConvertNetService.h"
#include "shop/popups/NewShopConvertPopupController.h"
#include "shop/popups/NewShopConvertPopupManager.h"
#include "shop/popups/NewShopConvertService.h"
#include "shop/popups/NewShopRedeemPopupController.h"
#include "shop/popups/NewShopRedeemPopupManager.h"
#include "shop/popups/NewShopSerieDetailsController.h"
#include "shop/popups/NewShopSerieDetailsPopupManager.h"
#include "shop/popups/NewShopSerieDetailsService.h"
#include "shop/popups/NewShopSerieInfoController.h"
#include "shop/purchase/MobilePurchaseService.h"
#include "shop/purchase/NewShopBuyPopupController.h"
#include "shop/purchase/NewShopBuyPopupManager.h"
#include "shop/purchase/NewShopBuyService.h"
#include "shop/purchase/NewShopDesktopPurchaseService.h"
#include "shop/purchase/NewShopMobilePurchaseService.h"
#include "shop/purchase/NewShopPendingPaymentPopupController.h"
#include "shop/purchase/NewShopPurchaseNetService.h"
#include "shop/purchase/PurchaseService.h"
#include "shop/redeem/RedeemCodeService.h"
#include "shop/sections/NewShopClaimNetService.h"
#include "shop/sections/NewShopClaimService.h"
#include "shop/sections/NewShopSectionsController.h"
#include "shop/sections/NewShopSectionsManager.h"
#include "shop/showcase/NewShopShowcaseController.h"
#include "shop/showcase/NewShopShowcaseManager.h"
#include "shop/vip/NewShopVipController.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewShop {

// The nine handles in _views are dereferenced here, so the scene must have built its views and
// stored them before this runs.
void NewShopInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    // A library that does not load has said why; the shop then shows no pictures of its own.
    auto library = std::make_unique<NewShopLibrary>();
    // The default library survives in two cases: no EditorAssets is registered in the container,
    // or Load returns nothing. Its sprite pointers are then all null, so code that draws from the
    // library has to allow for a null sprite.
    if (auto* assets = container.TryResolve<Core::Services::Addressables::EditorAssets>())
        if (auto loaded = NewShopLibrary::Load(Platform::Application::ReadOnlyDataPath() + "/NewShopLibrary.json", *assets))
            *library = std::move(*loaded);
    // Ownership moves out of the local pointer here, so the loaded contents have to be in place
    // before this line and library must not be used after it.
    container.Bind<NewShopLibrary>().FromInstance(std::move(library));
    // Each view is bound by reference to the component that already sits in the scene; no second
    // controller is created. A view added to Views needs its own line here, or classes that ask
    // for it will find no binding.
    container.Bind<Content::Sections::View::NewShopSectionsController>().FromInstance(*_views.Sections);
    container.Bind<Content::Showcase::View::NewShopShowcaseController>().FromInstance(*_views.Showcase);
    container.Bind<Content::Vip::View::NewShopVipController>().FromInstance(*_views.Vip);
    container.Bind<Popups::Redeem::NewShopRedeemPopupController>().FromInstance(*_views.RedeemPopup);
    container.Bind<Popups::Convert::NewShopConvertPopupController>().FromInstance(*_views.ConvertPopup);
    container.Bind<Popups::Buy::NewShopBuyPopupController>().FromInstance(*_views.BuyPopup);
    container.Bind<Popups::Buy::NewShopPendingPaymentPopupController>().FromInstance(*_views.PendingPopup);
    container.Bind<Popups::Serie::NewShopSerieDetailsController>().FromInstance(*_views.SerieDetails);
    container.Bind<Popups::Serie::NewShopSerieInfoController>().FromInstance(*_views.SerieInfos);
    // The mapper and the four network services are bound under their own class alone, so they can
    // be asked for by that type and not through an interface.
    container.Bind<Common::Logic::NewShopMapper>().AsSingle();
    container.Bind<Services::Network::NewShopContentNetService>().AsSingle();
    container.Bind<Services::Network::NewShopConvertNetService>().AsSingle();
    container.Bind<Services::Network::NewShopClaimNetService>().AsSingle();
    container.Bind<Services::Network::NewShopPurchaseNetService>().AsSingle();
    // From here on a class is bound under its interfaces as well as its own type, so both ways of
    // asking lead to the same single object. A new shared service belongs in this group, ahead of
    // the managers.
    container.BindInterfacesAndSelfTo<Services::NewShopContentService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::NewShopConvertService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::NewShopClaimService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::NewShopSerieDetailsService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::NewShopBuyService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Network::NewShopDesktopPurchaseService>().AsSingle();
    container.BindInterfacesAndSelfTo<Services::Network::NewShopMobilePurchaseService>().AsSingle();
    // The managers stay below the services because binding order is also initialisation order.
    // Moving one above NewShopContentService would initialise it before the content it follows has
    // begun to load.
    container.BindInterfacesAndSelfTo<Content::Sections::Logic::NewShopSectionsManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Content::Showcase::Logic::NewShopShowcaseManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Common::Logic::NewShopNavigationManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Popups::Redeem::NewShopRedeemPopupManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Popups::Convert::NewShopConvertPopupManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Popups::Buy::NewShopBuyPopupManager>().AsSingle();
    container.BindInterfacesAndSelfTo<Popups::Serie::NewShopSerieDetailsPopupManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::NewShop
