/*
 * Declares the logic object behind a card design's details page, which sits between the page's
 * view and the services that supply cards, skins, prices, sprites and videos. View events enter
 * through the public On... handlers, while the longer work runs as tasks that take cancellation
 * tokens or use sources kept in the object. The handles of the list load, skin work, preview,
 * preload and swap lock are stored, so tests can wait on them. Skin widgets, sprite cache, tokens
 * and subscriptions are shared state, so a change to one flow has to respect what the others still
 * hold.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "cards/display/CardSprites.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "contracts/api/records/FCardSkinStatus.h"
#include "platform/di/Di.h"
#include "platform/math/Color.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::Audio {
// Forward declarations are enough here because the header uses these types only by reference, by
// pointer or as template arguments. The source that calls into them needs their full headers.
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
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Catalogs {
class CatalogsService;
}
namespace VMR::Core::UI {
struct DragEvent;
}
namespace VMR::Core::Services::Video {
class VideoAssetsService;
}  // namespace VMR::Core::Services::Video
namespace VMR::Core::Systems::Video {
class VideosSystem;
}  // namespace VMR::Core::Systems::Video
namespace VMR::Core::Services::Addressables {
class GlobalCardExtrasService;
class SeasonExtrasService;
}  // namespace VMR::Core::Services::Addressables
namespace VMR::Platform {
class DiContainer;
}
namespace VMR::Core::Services::Cards {
class CardModel;
class CollectionNetService;
class DisplayCardsService;
class NetCardService;
class NewCardUIDisplayer;
}  // namespace VMR::Core::Services::Cards
namespace VMR::Core::Scenes::Main::NewCollection {
class ProductDetailsNetService;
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
class ProductDetailsWhereToObtainController;
class ProductDetailsPowerListSectionController;
class ProductDetailsCardVersionSectionController;
class ProductDetailsCraftingSectionController;
class SkinStatusWidget;

// The logic of a design's page: its list, the pager of seven card views around the current design,
// the design's texts, the big view and the actions on the design.
class ProductDetailsManager : public Platform::IInitializable, public Platform::ITickable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "ProductDetailsManager";
    static constexpr std::string_view TITLE_KEY = "collection/card-details/title/product-details";
    static constexpr std::string_view LORE_NOT_AVAILABLE_KEY = "collection/card-details/read-lore-not-available";
    static constexpr int PRELOAD_COUNT = 15;
    static constexpr Platform::Color ENOUGH_PRICE{1, 1, 1, 1};
    static constexpr Platform::Color MISSING_PRICE{1, 0, 0, 1};
    // The parallax look of a card's art.
    static constexpr int PARALLAX_MAX_DEPTH = 200;
    // The depth cap equals four spacings (50, 100, 150, 200), so changing either number alone
    // changes how many spacings fit under it.
    static constexpr float PARALLAX_DEPTH_SPACING = 50.0f, PARALLAX_MAX_SCALE = 1.35f, PARALLAX_SCALE_STEP = 0.1f;

    // The collaborators the page's sections and skins need beside the page's own.
    struct Sections {
        // These are pointers with null defaults, unlike the manager's reference members, so the
        // struct can be built empty and filled field by field. It owns none of what it points to,
        // and copying it copies only the addresses.
        ProductDetailsWhereToObtainController* WhereToObtain = nullptr;
        ProductDetailsPowerListSectionController* PowerList = nullptr;
        ProductDetailsCardVersionSectionController* Versions = nullptr;
        ProductDetailsCraftingSectionController* Crafting = nullptr;
        ProductDetailsNetService* Net = nullptr;
        Services::User::UserService* User = nullptr;
        Services::Catalogs::CatalogsService* Catalogs = nullptr;
        // The skin preview waits for its video to be ready.
        Systems::Video::VideosSystem* Videos = nullptr;
        Services::Video::VideoAssetsService* VideoKeys = nullptr;
        // The design's badges; the season icons may be missing where no season art is loaded.
        Services::Addressables::GlobalCardExtrasService* Extras = nullptr;
        // This is the one field here with no matching entry in Inject or in the constructor's
        // parameters, so it stays null unless it is filled another way. Check it before use.
        Services::Addressables::SeasonExtrasService* Seasons = nullptr;
    };

    using Inject = Platform::Deps<ProductDetailsController, ProductDetailsService, NewCollectionNavigationService, NewCollectionProductsService,
                                  NewCollectionConsultationService, NewCollectionCardStackService, Merge::Service::NewCollectionMergeService,
                                  Filters::NewCollectionFiltersService, Services::Cards::DisplayCardsService, Services::Cards::CollectionNetService,
                                  Services::Cards::NetCardService, Services::Audio::AudioService, Services::Layout::LayoutService,
                                  Services::Localization::LocalizationService, Services::WebView::WebViewService,
                                  ProductDetailsWhereToObtainController, ProductDetailsPowerListSectionController,
                                  ProductDetailsCardVersionSectionController, ProductDetailsCraftingSectionController, ProductDetailsNetService,
                                  Services::User::UserService, Services::Catalogs::CatalogsService, Systems::Video::VideosSystem,
                                  Services::Video::VideoAssetsService, Services::Addressables::GlobalCardExtrasService, Platform::DiContainer>;
    // The 26 parameters stand in the same order as the types in Inject, so a new dependency has to
    // be added at the same place in both lists. The container is the only argument with no member
    // to hold it, so it is at hand only while the constructor runs. The services from
    // whereToObtain to extras have their places in Sections.
    ProductDetailsManager(ProductDetailsController& view, ProductDetailsService& details, NewCollectionNavigationService& navigation,
                          NewCollectionProductsService& products, NewCollectionConsultationService& consultation,
                          NewCollectionCardStackService& cardStack, Merge::Service::NewCollectionMergeService& merge,
                          Filters::NewCollectionFiltersService& filters, Services::Cards::DisplayCardsService& display,
                          Services::Cards::CollectionNetService& collectionNet, Services::Cards::NetCardService& netCards,
                          Services::Audio::AudioService& audio, Services::Layout::LayoutService& layout,
                          Services::Localization::LocalizationService& localization, Services::WebView::WebViewService& webView,
                          ProductDetailsWhereToObtainController& whereToObtain, ProductDetailsPowerListSectionController& powerList,
                          ProductDetailsCardVersionSectionController& versions, ProductDetailsCraftingSectionController& crafting,
                          ProductDetailsNetService& net, Services::User::UserService& user, Services::Catalogs::CatalogsService& catalogs,
                          Systems::Video::VideosSystem& videos, Services::Video::VideoAssetsService& videoKeys,
                          Services::Addressables::GlobalCardExtrasService& extras, Platform::DiContainer& container);
    // Only declared here, so the body is compiled where the forward-declared types can be
    // complete.
    ~ProductDetailsManager() override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // The offset is signed, so one handler can serve moves in both directions.
    void OnCardEndSwap(int offset);
    void OnCardDisplayerClicked(int index);
    void SetOverviewActive(bool active);
    void OnStackButtonClick();
    void OnCraftButtonClick();
    void OnMergeButtonClick();
    void OnMarketplaceButtonClicked();
    void SetSkinBigViewActive(bool active);
    void OnSlidingPanelProgress(float progress);
    void OnOverviewDrag(const UI::DragEvent& event);
    void OnFoilToggleClick();
    // A release during a drag holds the pager still for a moment, then puts it back on its middle panel.
    void OnUpDuringSwipeEvent();
    // The duration is a double, so fractions of a second can be given. The token lets the wait be
    // ended before its time is up.
    Platform::Task<> LockSwapForSeconds(double seconds, Platform::CancellationToken token);
    void SetRuneTooltipContent(Services::Cards::NewCardUIDisplayer* displayer, const Services::Cards::CardModel& card);
    const Platform::Task<>& SwapLockTask() const { return _swapLockTask; }
    // Skins and lore.
    Platform::Task<> RefreshSkinStatusAsync(std::shared_ptr<Services::Cards::CardModel> card, Platform::CancellationToken token);
    // The status is taken by reference, so it needs to live only for this call. Anything that
    // outlasts the click must work on a copy, as SelectSkinAsync does with its by-value parameter.
    void OnSkinStatusClick(const DTO::TcgApi::FCardSkinStatus& status);
    void OnSkinPreviewQuit();
    void OnSkinBuyClick();
    // The IAN is passed by value so that the task has its own string after the caller's one is
    // gone. A reference here could dangle once the task waits.
    Platform::Task<> BuySkinAsync(std::string ian, DTO::TcgCommon::ECardSkin skin, Platform::CancellationToken token);
    Platform::Task<> SelectSkinAsync(DTO::TcgApi::FCardSkinStatus status, Platform::CancellationToken token);
    void OnClaimLore();
    Platform::Task<> ClaimGoldAsync(Platform::CancellationToken token);
    void OnVideoLazyDownloadProgress(float progress);
    // Returns the live map, not a snapshot, so a caller sees it change when the widgets are
    // rebuilt and should not keep iterators across that. The pointers are raw, and clearing the
    // map frees no widget.
    const std::map<DTO::TcgCommon::ECardSkin, SkinStatusWidget*>& SkinWidgets() const { return _skinWidgets; }
    // The flows started and not awaited, for tests that wait for them.
    const Platform::Task<>& SkinTask() const { return _skinTask; }
    const Platform::Task<>& PreviewTask() const { return _previewTask; }
    const Platform::Task<>& PreloadTask() const { return _preloadTask; }
    // Looks only in the cache of loaded sprites. An IAN that is so far only in _spritesLoading
    // therefore still gives false.
    bool HasSprites(const std::string& ian) const { return _spriteCache.contains(ian); }
    // A design's sprites, loaded once for the page's life.
    Platform::Task<CardSprites> GetCardSprites(ProductDetailsService::Product design, Platform::CancellationToken token);
    // The running list load, for tests that wait for the pager.
    const Platform::Task<>& FetchTask() const { return _fetchTask; }

private:
    using Product = ProductDetailsService::Product;

    Product Displayed() const;
    // The plain entry point to the list load, for callers that cannot await. The awaitable part is
    // FetchCardsAsync, and tests follow the load through FetchTask().
    void FetchCards();
    Platform::Task<> FetchCardsAsync(Platform::CancellationToken token);
    Platform::Task<std::vector<ProductCardModel>> FetchProductCardModelsAsync(Platform::CancellationToken token);
    void ShowPager();
    void OnCurrentProductChanged(const Product& product);
    void DisplayProduct(const Product& product, Platform::CancellationToken token);
    void SetCardData(const ProductCardModel& product);
    void UpdateSwapStatus();
    // Takes no token from the caller, unlike most of the tasks here, so cancelling it depends on
    // the sources stored in the object.
    Platform::Task<> DisplayAdjacentProductAsync(int k);
    void OnAddScene(const std::string& scene);
    void OnRemoveScene(const std::string& scene);
    void SetLoreSection(const Services::Cards::CardModel& card);
    void FillPowerListSection(const Services::Cards::CardModel& card);
    void FillCraftingSection(const Services::Cards::CardModel& card);
    // The shared pointer keeps the card alive while the task waits, even if the page has moved to
    // another design by then. The two synchronous Fill methods above need only a reference.
    Platform::Task<> FillCardVersionSectionAsync(std::shared_ptr<Services::Cards::CardModel> card, Platform::CancellationToken token);
    Platform::Task<> PreloadNextAndPreviousCardSprites(int count);
    // Not const, unlike Displayed and Rir, so it cannot be called from a const method.
    bool FoilToggleShown();
    int Rir() const;
    void ClearSkinStatus();
    void CreateSkinStatusWidget(const Services::Cards::CardModel& card, const DTO::TcgApi::FCardSkinStatus& status, Platform::Color price);
    // Takes the status by value for the same reason as SelectSkinAsync: _selectedSkin and
    // _previewedSkin may be reset while the task is waiting.
    Platform::Task<> SetLockedSkinPreviewAsync(DTO::TcgApi::FCardSkinStatus status, Platform::CancellationToken token);
    Platform::Task<> RunSkinVideoPreview(std::string ian, DTO::TcgCommon::ECardSkin level, Platform::CancellationToken token);
    void StopSkinVideoPreview();
    void SetParallax(Services::Cards::NewCardUIDisplayer* view, bool on);

    // The references are bound once in the constructor and cannot be pointed elsewhere. None of
    // these objects is owned here, so each must outlive the manager.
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
    Sections _sections;

    bool _solo = false;
    bool _bigViewOpen = false;
    bool _cardClicksTaken = false;
    // Separate sources allow one flow, such as a skin refresh, to be cancelled while the list load
    // goes on. Each pointer is empty until a source is made, so test it before cancelling.
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken, _displayToken, _fetchToken, _skinRefreshToken, _swipeLockToken;
    // One source per card view, so a view that gets a new design can drop its own load without
    // stopping its neighbours. The key is the view's address, so an entry must not outlast its
    // view: a later view at the same address would find it.
    std::map<const Services::Cards::NewCardUIDisplayer*, std::unique_ptr<Platform::CancellationTokenSource>> _displayerTokens;
    std::shared_ptr<const Services::Layout::LayoutHeaderModel> _header;
    // Each slot holds a single task. Storing a new one replaces the handle of the earlier one, and
    // the accessors that return references then show the new task.
    Platform::Task<> _fetchTask, _skinTask, _previewTask, _preloadTask, _swapLockTask;
    std::map<DTO::TcgCommon::ECardSkin, SkinStatusWidget*> _skinWidgets;
    // Kept apart from _subscriptions so that the skin widgets' handlers can be dropped with the
    // widgets while the page's own stay connected.
    Platform::CompositeDisposable _skinSubscriptions;
    // Two independent copies, since the skin being previewed need not be the one selected. An
    // empty optional means there is none, so check before reading.
    std::optional<DTO::TcgApi::FCardSkinStatus> _selectedSkin, _previewedSkin;
    bool _skinPreviewPlaying = false;
    std::optional<std::string> _currentVideoKey;
    // Keyed by IAN: a list load replaces the design records, not the designs.
    std::map<std::string, CardSprites> _spriteCache;
    // Designs whose sprites are on the way, by the same IAN key as the cache. Being a set, it
    // holds an IAN once however often it is requested.
    std::set<std::string> _spritesLoading;
    bool _isDragging = false;
    // Kept as members because the drag arrives event by event through OnOverviewDrag, so the
    // angles must survive between calls.
    float _rotationX = 0, _rotationY = 0;
    // The card is held by shared ownership and cannot vanish while it is remembered here. The
    // displayer below is a raw pointer without that protection, so clear the two together.
    std::shared_ptr<Services::Cards::CardModel> _foilChangedCard;
    Services::Cards::NewCardUIDisplayer* _foilChangedDisplayer = nullptr;
    // Starts at 1, not 0, and this is the value in force until a progress call changes it.
    float _slidingPanelProgress = 1.0f;
    // The subscription holders come last among the members, and C++ destroys members in reverse
    // order, so these go before the maps, tokens and tasks that handlers may use. Keep new state
    // above them.
    Platform::CompositeDisposable _subscriptions;
    // The crafting section's child clicks, renewed with the section.
    Platform::CompositeDisposable _craftingSubscriptions;
};

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
