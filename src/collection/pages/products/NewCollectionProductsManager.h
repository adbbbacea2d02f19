/*
 * Declares the presenter of the products screen, which sits between the view and the shared
 * services. It is built with references alone; Initialize starts the work by subscribing, and
 * Dispose ends it. Between the two, work begins in callbacks: clicks lead to other pages, filter
 * changes lead to a new fetch, and published lists lead to a repaint. The subscriptions and the
 * fetch token are the state it owns, while the list of products lives in the products service.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/di/Roles.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Cards {
// Forward declarations are enough here because the header uses these types through references,
// smart pointers and type lists; the source file includes their full definitions.
class CardModel;
class CollectionNetService;
class NetCardService;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
}
namespace VMR::Core::Services::Shop {
class NewShopService;
}
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionConsultationService;
class NewCollectionNavigationService;
class NewCollectionProductsService;
class NewCollectionRollingMenuService;
class ProductDetailsService;
struct ProductCardModel;
namespace Filters {
class NewCollectionFiltersModel;
class NewCollectionFiltersService;
}  // namespace Filters
namespace Merge::Service {
class NewCollectionMergeService;
}
namespace UI {
class NewCollectionGeneralRollingMenuUIController;
}
}  // namespace VMR::Core::Scenes::Main::NewCollection

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

class NewCollectionProductsController;

// The designs of the open set, fetched whole for the product-list filters, each with its lore, craft,
// merge and shop tags; the way into a design's page, the merge, the shop and the set missions.
class NewCollectionProductsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "NewCollectionProductsManager";
    // How many card conversions run side by side in one group of FetchCardsAsync. A larger number
    // means fewer waits but more work in flight at once.
    static constexpr int MAP_BATCH = 10;

    using Inject = Platform::Deps<NewCollectionProductsController, UI::NewCollectionGeneralRollingMenuUIController, NewCollectionProductsService,
                                  NewCollectionConsultationService, NewCollectionNavigationService, NewCollectionRollingMenuService,
                                  Filters::NewCollectionFiltersService, ProductDetailsService, Merge::Service::NewCollectionMergeService,
                                  Services::Shop::NewShopService, Services::Audio::AudioService, Services::Layout::LayoutService,
                                  Services::Cards::CollectionNetService, Services::Cards::NetCardService>;
    // Takes its parameters in the same order as the types listed in Inject; change the two
    // together. It stores the references and touches none of the services yet.
    NewCollectionProductsManager(NewCollectionProductsController& view, UI::NewCollectionGeneralRollingMenuUIController& rollingMenuView,
                                 NewCollectionProductsService& products, NewCollectionConsultationService& consultation,
                                 NewCollectionNavigationService& navigation, NewCollectionRollingMenuService& rollingMenu,
                                 Filters::NewCollectionFiltersService& filters, ProductDetailsService& productDetails,
                                 Merge::Service::NewCollectionMergeService& merge, Services::Shop::NewShopService& shop,
                                 Services::Audio::AudioService& audio, Services::Layout::LayoutService& layout,
                                 Services::Cards::CollectionNetService& collectionNet, Services::Cards::NetCardService& netCards);
    ~NewCollectionProductsManager() override;
    // Not copyable, because the subscriptions capture this object's address and a copy would not
    // be the one they call.
    NewCollectionProductsManager(const NewCollectionProductsManager&) = delete;
    NewCollectionProductsManager& operator=(const NewCollectionProductsManager&) = delete;

    // Meant to run once per instance: a second run would add each subscription again, and a click
    // would then be handled twice.
    void Initialize() override;
    void Dispose() override;

private:
    using CardPtr = std::shared_ptr<Services::Cards::CardModel>;
    using ProductPtr = std::shared_ptr<ProductCardModel>;
    using Products = std::shared_ptr<const std::vector<ProductCardModel>>;

    void PaintSet();
    void OnOpenFilter();
    void OpenSetMissions();
    void OnClickOnProduct(const CardPtr& model);
    void OnClickOnLoreTag(const CardPtr& model);
    void OnClickOnCraftTag(const ProductPtr& product);
    void OnClickOnMergeTag(const ProductPtr& product);
    void OnClickOnShopTag();
    void FetchCards();
    // Both parameters are taken by value so that they live in the coroutine's frame. References
    // could dangle while it is suspended, since the current filters and the token can be replaced
    // meanwhile.
    Platform::Task<> FetchCardsAsync(std::shared_ptr<const Filters::NewCollectionFiltersModel> filter, Platform::CancellationToken token);
    // Receives the whole list each time, not a difference from the last one; null stands for a
    // list still to come.
    void OnProductsUpdate(const Products& models);
    void OnAddScene(const std::string& sceneName);
    void OnRemoveScene(const std::string& sceneName);
    void OnBack();
    void ChangeFiltersDependingOnSet(bool isPrestige, bool isCollab);

    // References to objects owned elsewhere, which must outlive this manager because Dispose and
    // the callbacks have no way to check them.
    NewCollectionProductsController& _view;
    UI::NewCollectionGeneralRollingMenuUIController& _rollingMenuView;
    NewCollectionProductsService& _products;
    NewCollectionConsultationService& _consultation;
    NewCollectionNavigationService& _navigation;
    NewCollectionRollingMenuService& _rollingMenu;
    Filters::NewCollectionFiltersService& _filters;
    ProductDetailsService& _productDetails;
    Merge::Service::NewCollectionMergeService& _merge;
    Services::Shop::NewShopService& _shop;
    Services::Audio::AudioService& _audio;
    Services::Layout::LayoutService& _layout;
    Services::Cards::CollectionNetService& _collectionNet;
    Services::Cards::NetCardService& _netCards;
    Utils::Logging::Log _log{LOG};

    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
    // Null until the first fetch and replaced by each one after it, so Dispose may meet it unset.
    std::unique_ptr<Platform::CancellationTokenSource> _fetchToken;
    // Holds the subscriptions whose callbacks capture this manager, so it must be disposed before
    // the manager goes away.
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
