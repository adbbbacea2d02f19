#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collection/pages/ProductCardModel.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Services::Craft {
class CraftService;
struct AwakeCardInfo;
}  // namespace VMR::Core::Services::Craft
namespace VMR::Core::Services::Shop {
class NewShopService;
}

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionNavigationService;

// The tab a design's page opens on.
enum class ItemNavTab { Overview = 0, Skin = 1, Lore = 2 };

// The collection-wide state of a design's page: the designs it swipes through, the one it shows, what other
// pages ask it to show, and the news it publishes back to them. It outlives the page, so a page loaded
// again finds the list and the current design as they were left.
class ProductDetailsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Product = std::shared_ptr<ProductCardModel>;

    using Inject = Platform::Deps<NewCollectionNavigationService>;
    // The craft and shop services are optional: a shell without them opens no shop and hears no awakening.
    explicit ProductDetailsService(NewCollectionNavigationService& navigation, Services::Craft::CraftService* craft = nullptr,
                                   Services::Shop::NewShopService* shop = nullptr)
        : _navigation(&navigation), _craft(craft), _shop(shop) {}
    ~ProductDetailsService() override;
    ProductDetailsService(const ProductDetailsService&) = delete;
    ProductDetailsService& operator=(const ProductDetailsService&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Records the design and the tab, then pushes the design's page without waiting for it.
    virtual void Open(const std::string& ian, ItemNavTab tab);
    // The page on that one design alone; a design not in the list opens nothing.
    void Open(const Services::Cards::CardModel& model);
    void NavigateToCardStack(const std::string& ian, ItemNavTab tab);
    void Close();
    void NavigateToShop();
    void RefreshItem(const std::string& ian);
    void RefreshItem(const Product& card);
    void ApplyIndexOffset(int offset);
    void SetAllProducts(const std::vector<ProductCardModel>& list);
    void AllProductsUpdateOne(const ProductCardModel& model);
    virtual void RefreshAfterShred();
    void OnAwakeCard(const Services::Craft::AwakeCardInfo& info);

    void SetOpenedFromCraftShortcut(bool value) { _openedFromCraftShortcut = value; }
    bool GetOpenedFromCraftShortcut(bool consume);
    bool ConsumeOpenedFromCraftShortcut() { return GetOpenedFromCraftShortcut(true); }
    void OnLoreClaimed(const std::string& uuid) { _onLoreClaimed.OnNext(uuid); }

    // The first design with that IAN, or none.
    Product Find(const std::string& ian) const;
    int CurrentProductIndex() const;
    int ProductCount() const { return static_cast<int>(_allProducts.size()); }
    const std::vector<Product>& AllProducts() const { return _allProducts; }
    const std::string& CurrentProductIAN() const { return _currentProductIAN; }
    void SetCurrentProductIAN(std::string ian) { _currentProductIAN = std::move(ian); }
    ItemNavTab DefaultTab() const { return _defaultTab; }
    bool OpenedFromCraftShortcut() const { return _openedFromCraftShortcut; }
    const Product& SoloProduct() const { return _soloProduct; }
    Platform::ReadOnlyReactiveProperty<Product> CurrentProductRx() const { return _currentProductRx->AsReadOnly(); }
    // The card uuid of each lore whose gold was claimed.
    Platform::Observable<std::string> OnLoreClaimedEvent() const { return _onLoreClaimed.AsObservable(); }
    Platform::Observable<Platform::Unit> OnRefreshCurrentProductEvent() const { return _onRefresh.AsObservable(); }
    // The craft service the page also listens to, when the application has one.
    Services::Craft::CraftService* Craft() const { return _craft; }

    // The next list load of the page fetches the designs from the server.
    bool ShouldRefreshCurrentProduct = false;

protected:
    // For doubles that only record the calls.
    ProductDetailsService() = default;

private:
    void PushPage();
    void MakeCurrent(const Product& product);

    NewCollectionNavigationService* _navigation = nullptr;
    Services::Craft::CraftService* _craft = nullptr;
    Services::Shop::NewShopService* _shop = nullptr;
    std::string _currentProductIAN;
    ItemNavTab _defaultTab = ItemNavTab::Overview;
    bool _openedFromCraftShortcut = false;
    std::vector<Product> _allProducts;
    Product _soloProduct;
    std::unique_ptr<Platform::ReactiveProperty<Product>> _currentProductRx = std::make_unique<Platform::ReactiveProperty<Product>>();
    Platform::Subject<std::string> _onLoreClaimed;
    Platform::Subject<Platform::Unit> _onRefresh;
    Platform::Disposable _awakeSubscription;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
