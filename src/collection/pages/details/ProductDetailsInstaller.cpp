/*
 * Binds what the page of one design needs into the local container: the tab service, the two
 * managers and the six views that stand in the scene. The managers are bound only when the seven
 * card, text, web and account services of the condition are there; the views are bound in either
 * case. So a smaller shell still gets a page, but no ProductDetailsManager to fill it.
 */
#include "collection/pages/details/ProductDetailsInstaller.h"

#include "account/UserService.h"
#include "cards/CatalogsService.h"
#include "cards/CollectionNetService.h"
#include "collection/pages/ProductDetailsNetService.h"
#include "collection/pages/details/ProductDetailsWidgets.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/details/ProductDetailsManager.h"
#include "collection/pages/details/ProductNavManager.h"
#include "collection/pages/details/ProductNavService.h"
#include "collection/pages/details/ProductNavUIController.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/webview/WebViewService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

void ProductDetailsInstaller::InstallLocalBindings(Platform::DiContainer& container) {
    container.Bind<ProductNavService>().AsSingle();
    // A shell without the application's card services (the navigation's own tests) shows the page unfilled.
    if (container.HasBinding<Services::Cards::DisplayCardsService>() && container.HasBinding<Services::Cards::CollectionNetService>() &&
        container.HasBinding<Services::Cards::NetCardService>() && container.HasBinding<Services::WebView::WebViewService>() &&
        container.HasBinding<Services::Localization::LocalizationService>() && container.HasBinding<Services::User::UserService>() &&
        container.HasBinding<Services::Catalogs::CatalogsService>()) {
        // NonLazy has this manager made without anyone asking for it, since it works by listening
        // to the view. Its constructor takes views that are bound further down, so it must not be
        // made before this method has ended.
        container.BindInterfacesAndSelfTo<ProductDetailsManager>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<ProductNavManager>().AsSingle();
    }
    // FromInstance hands out the object in the scene instead of making a new one. The handle is
    // dereferenced here, so it must already point to a live view.
    container.Bind<ProductDetailsController>().FromInstance(*_views.View);
    container.Bind<ProductDetailsWhereToObtainController>().FromInstance(*_views.WhereToObtain);
    container.Bind<ProductDetailsPowerListSectionController>().FromInstance(*_views.PowerList);
    container.Bind<ProductDetailsCardVersionSectionController>().FromInstance(*_views.Versions);
    container.Bind<ProductDetailsCraftingSectionController>().FromInstance(*_views.Crafting);
    container.Bind<ProductNavUIController>().FromInstance(*_views.Tabs);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
