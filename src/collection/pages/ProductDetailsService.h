#pragma once

#include <string>

#include "platform/di/Di.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace VMR::Core::Scenes::Main::NewCollection {

class NewCollectionNavigationService;

// The tab a design's page opens on.
enum class ItemNavTab { Overview = 0, Skin = 1, Lore = 2 };

// The collection-wide way into a design's page: what other pages ask it to show, and the news it
// publishes back to them. Only the openings and the lore news the product list needs live here so far.
class ProductDetailsService {
public:
    using Inject = Platform::Deps<NewCollectionNavigationService>;
    explicit ProductDetailsService(NewCollectionNavigationService& navigation) : _navigation(&navigation) {}
    virtual ~ProductDetailsService() = default;
    ProductDetailsService(const ProductDetailsService&) = delete;
    ProductDetailsService& operator=(const ProductDetailsService&) = delete;

    // Records the design and the tab, then pushes the design's page without waiting for it.
    virtual void Open(const std::string& ian, ItemNavTab tab);
    void SetOpenedFromCraftShortcut(bool value) { _openedFromCraftShortcut = value; }
    bool GetOpenedFromCraftShortcut(bool consume);
    void OnLoreClaimed(const std::string& uuid) { _onLoreClaimed.OnNext(uuid); }
    // After a shred: the page's next list load fetches from the server, and a loaded page reloads now.
    virtual void RefreshAfterShred() {
        ShouldRefreshCurrentProduct = true;
        _onRefreshCurrentProduct.OnNext(Platform::Unit{});
    }
    bool ShouldRefreshCurrentProduct = false;
    Platform::Observable<Platform::Unit> OnRefreshCurrentProductEvent() const { return _onRefreshCurrentProduct.AsObservable(); }

    const std::string& CurrentProductIAN() const { return _currentProductIAN; }
    ItemNavTab DefaultTab() const { return _defaultTab; }
    bool OpenedFromCraftShortcut() const { return _openedFromCraftShortcut; }
    // The card uuid of each lore whose gold was claimed.
    Platform::Observable<std::string> OnLoreClaimedEvent() const { return _onLoreClaimed.AsObservable(); }

protected:
    // For doubles that only record the calls.
    ProductDetailsService() = default;

private:
    NewCollectionNavigationService* _navigation = nullptr;
    std::string _currentProductIAN;
    ItemNavTab _defaultTab = ItemNavTab::Overview;
    bool _openedFromCraftShortcut = false;
    Platform::Subject<std::string> _onLoreClaimed;
    Platform::Subject<Platform::Unit> _onRefreshCurrentProduct;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection
