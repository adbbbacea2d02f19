#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collection/pages/ProductDetailsService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}
namespace VMR::Core::Services::Layout {
class LayoutService;
struct LayoutHeaderModel;
}  // namespace VMR::Core::Services::Layout
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}
namespace VMR::Core::Services::Cards {
class CollectionNetService;
class DisplayCardsService;
class NetCardService;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Scenes::Main::NewCollection {
class NewCollectionCardStackService;
class NewCollectionConsultationService;
class NewCollectionNavigationService;
}  // namespace VMR::Core::Scenes::Main::NewCollection
namespace VMR::Core::Scenes::Main::NewCollection::Filters {
class NewCollectionFiltersService;
}
namespace VMR::Core::Scenes::Main::NewCollection::Merge::Service {
class NewCollectionMergeService;
}

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

class ProductDetailsController;

// The logic of a design's page: its list, the pager of seven card views around the current design,
// the design's texts, the big view and the actions on the design.
class ProductDetailsManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ProductDetailsManager";
    static constexpr std::string_view TITLE_KEY = "collection/card-details/title/product-details";

    using Inject = Platform::Deps<ProductDetailsController, ProductDetailsService, NewCollectionNavigationService, NewCollectionProductsService,
                                  NewCollectionConsultationService, NewCollectionCardStackService, Merge::Service::NewCollectionMergeService,
                                  Filters::NewCollectionFiltersService, Services::Cards::DisplayCardsService, Services::Cards::CollectionNetService,
                                  Services::Cards::NetCardService, Services::Audio::AudioService, Services::Layout::LayoutService,
                                  Services::Localization::LocalizationService, Services::WebView::WebViewService>;
    ProductDetailsManager(ProductDetailsController& view, ProductDetailsService& details, NewCollectionNavigationService& navigation,
                          NewCollectionProductsService& products, NewCollectionConsultationService& consultation,
                          NewCollectionCardStackService& cardStack, Merge::Service::NewCollectionMergeService& merge,
                          Filters::NewCollectionFiltersService& filters, Services::Cards::DisplayCardsService& display,
                          Services::Cards::CollectionNetService& collectionNet, Services::Cards::NetCardService& netCards,
                          Services::Audio::AudioService& audio, Services::Layout::LayoutService& layout,
                          Services::Localization::LocalizationService& localization, Services::WebView::WebViewService& webView);
    ~ProductDetailsManager() override;

    void Initialize() override;
    void Dispose() override;

    void OnCardEndSwap(int offset);
    void OnCardDisplayerClicked(int index);
    void SetOverviewActive(bool active);
    void OnStackButtonClick();
    void OnCraftButtonClick();
    void OnMergeButtonClick();
    void OnMarketplaceButtonClicked();
    // The running list load, for tests that wait for the pager.
    const Platform::Task<>& FetchTask() const { return _fetchTask; }

private:
    using Product = ProductDetailsService::Product;

    Product Displayed() const;
    void FetchCards();
    Platform::Task<> FetchCardsAsync(Platform::CancellationToken token);
    Platform::Task<std::vector<ProductCardModel>> FetchProductCardModelsAsync(Platform::CancellationToken token);
    void ShowPager();
    void OnCurrentProductChanged(const Product& product);
    void DisplayProduct(const Product& product, Platform::CancellationToken token);
    void SetCardData(const ProductCardModel& product);
    void UpdateSwapStatus();
    Platform::Task<> DisplayAdjacentProductAsync(int k);
    void OnAddScene(const std::string& scene);
    void OnRemoveScene(const std::string& scene);

    ProductDetailsController& _view;
    ProductDetailsService& _details;
    NewCollectionNavigationService& _navigation;
    NewCollectionProductsService& _products;
    NewCollectionConsultationService& _consultation;
    NewCollectionCardStackService& _cardStack;
    Merge::Service::NewCollectionMergeService& _merge;
    Filters::NewCollectionFiltersService& _filters;
    Services::Cards::DisplayCardsService& _display;
    Services::Cards::CollectionNetService& _collectionNet;
    Services::Cards::NetCardService& _netCards;
    Services::Audio::AudioService& _audio;
    Services::Layout::LayoutService& _layout;
    Services::Localization::LocalizationService& _localization;
    Services::WebView::WebViewService& _webView;

    bool _solo = false;
    bool _bigViewOpen = false;
    bool _cardClicksTaken = false;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken, _displayToken, _fetchToken;
    std::map<const Services::Cards::NewCardUIDisplayer*, std::unique_ptr<Platform::CancellationTokenSource>> _displayerTokens;
    std::shared_ptr<const Services::Layout::LayoutHeaderModel> _header;
    Platform::Task<> _fetchTask;
    Platform::CompositeDisposable _subscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
