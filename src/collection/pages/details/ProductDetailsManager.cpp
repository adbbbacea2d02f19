/*
 * Runs the page of one design: it turns clicks, swipes and service events into updates of the view
 * and into calls that open other screens. Initialize makes the token sources and subscriptions,
 * then shows a solo product or follows the product list. For a list, FetchCardsAsync stores the
 * products and paints the pager; a swipe moves the current index in OnCardEndSwap, and a changed
 * product reaches DisplayProduct, which fills the texts and sections. Separate cancellation tokens
 * tie asynchronous work to a fetch, a design, a card view or the life of the page, and Dispose
 * cancels them.
 */
#include "collection/pages/details/ProductDetailsManager.h"

#include <algorithm>
#include <cctype>

#include "assets/libraries/SeasonExtrasService.h"
#include "cards/CardModel.h"
#include "cards/CardModelUtils.h"
#include "cards/CatalogsService.h"
#include "cards/CatalogsUtils.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "cards/display/ArtworkDisplayerUI.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/CardBadges.h"
#include "collection/pages/RuneTooltip.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/details/ProductDetailsRules.h"
#include "collection/pages/details/ProductDetailsWidgets.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/filters/FilterRelatedFeature.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/CraftService.h"
#include "craft/PreviousDesignIan.h"
#include "overlays/audio/AudioService.h"
#include "overlays/audio/AudioUiSounds.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/localization/LocalizationService.h"
#include "ui/pointer/ClickEvent.h"
#include "ui/pointer/Draggable.h"
#include "ui/swipe/SwipeController.h"
#include "ui/widgets/ToggleSwitch.h"
#include "utils/URLUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails {

using namespace Platform;
using DetailsSources = Utils::Extensions::CancellationTokenSourceExtensions;
using DTO::TcgCommon::CardAdvancement;
using C = NewCollectionConsts;
namespace Rules = ProductDetailsRules;

namespace ProductDetailsManagerParts {

// The number of stacks turned into card models at one time; a batch has to finish before the next
// one starts.
constexpr size_t MAP_BATCH = 10;

// The scenes that cover this page. OnAddScene and OnRemoveScene both ask here, so that a scene
// which hides the canvas is also one that can bring it back.
bool HidesThePage(std::string_view scene) { return scene == C::NEW_COLLECTION_MERGE_SCENE || scene == C::NEW_COLLECTION_ITEM_DETAILS_SCENE; }

// Works byte by byte. The lambda takes an unsigned char because std::toupper is undefined for
// negative values, which a plain char can hold for bytes above 127.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace ProductDetailsManagerParts

// Only stores its collaborators; no event is heard before Initialize runs. SeasonExtrasService is
// looked up with TryResolve and kept as a pointer, so unlike the services taken by reference it
// may be absent.
ProductDetailsManager::ProductDetailsManager(ProductDetailsController& view, ProductDetailsService& details,
                                             NewCollectionNavigationService& navigation, NewCollectionProductsService& products,
                                             NewCollectionConsultationService& consultation, NewCollectionCardStackService& cardStack,
                                             Merge::Service::NewCollectionMergeService& merge, Filters::NewCollectionFiltersService& filters,
                                             Services::Cards::DisplayCardsService& display, Services::Cards::CollectionNetService& collectionNet,
                                             Services::Cards::NetCardService& netCards, Services::Audio::AudioService& audio,
                                             Services::Layout::LayoutService& layout, Services::Localization::LocalizationService& localization,
                                             Services::WebView::WebViewService& webView, ProductDetailsWhereToObtainController& whereToObtain,
                                             ProductDetailsPowerListSectionController& powerList,
                                             ProductDetailsCardVersionSectionController& versions,
                                             ProductDetailsCraftingSectionController& crafting, ProductDetailsNetService& net,
                                             Services::User::UserService& user, Services::Catalogs::CatalogsService& catalogs,
                                             Systems::Video::VideosSystem& videos, Services::Video::VideoAssetsService& videoKeys,
                                             Services::Addressables::GlobalCardExtrasService& extras, Platform::DiContainer& container)
    : _view(view),
      _details(details),
      _navigation(navigation),
      _products(products),
      _consultation(consultation),
      _cardStack(cardStack),
      _merge(merge),
      _filters(filters),
      _display(display),
      _collectionNet(collectionNet),
      _netCards(netCards),
      _audio(audio),
      _layout(layout),
      _localization(localization),
      _webView(webView),
      _sections{&whereToObtain, &powerList, &versions, &crafting, &net, &user, &catalogs, &videos, &videoKeys, &extras,
                container.TryResolve<Services::Addressables::SeasonExtrasService>()} {}

// Covers an owner that destroys the manager without disposing it. After an earlier Dispose the
// same steps run a second time, so whatever is added there must bear being repeated.
ProductDetailsManager::~ProductDetailsManager() { Dispose(); }

// Starts the page. The handlers capture this, so each subscription goes into a set that Dispose
// clears before the manager is gone.
void ProductDetailsManager::Initialize() {
    // The sources come before the subscriptions because handlers dereference them, and a
    // subscription may deliver a value at once.
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _displayToken = std::make_unique<CancellationTokenSource>();
    _fetchToken = std::make_unique<CancellationTokenSource>();
    _skinRefreshToken = std::make_unique<CancellationTokenSource>();
    _swipeLockToken = std::make_unique<CancellationTokenSource>();
    _subscriptions.Add(_view.StackEvent().Subscribe([this](const Unit&) { OnStackButtonClick(); }));
    _subscriptions.Add(_view.ShopEvent().Subscribe([this](const Unit&) {
        _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_shop);
        _details.NavigateToShop();
    }));
    _subscriptions.Add(_view.CraftEvent().Subscribe([this](const Unit&) { OnCraftButtonClick(); }));
    _subscriptions.Add(_view.BigViewQuitEvent().Subscribe([this](const Unit&) { SetOverviewActive(false); }));
    if (auto* swiper = _view.Swiper()) {
        _subscriptions.Add(swiper->SwipeEndEvent().Subscribe([this](const int& offset) { OnCardEndSwap(offset); }));
        _subscriptions.Add(swiper->UpDuringSwipeEvent().Subscribe([this](const Unit&) { OnUpDuringSwipeEvent(); }));
    }
    // The arrows only make their sound here. The step to another design is taken in OnCardEndSwap,
    // once the swiper reports its offset.
    _subscriptions.Add(_view.PreviousEvent().Merge(_view.NextEvent()).Subscribe([this](const Unit&) {
        _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_next_card);
    }));
    // The value left from the last visit is not a change.
    bool first = true;
    _subscriptions.Add(_details.CurrentProductRx().Subscribe([this, first](const Product& product) mutable {
        if (std::exchange(first, false)) return;
        OnCurrentProductChanged(product);
    }));
    // Runs on the present fetch token, so a later FetchCards, which renews that token, stops this
    // fetch as well.
    _subscriptions.Add(_details.OnRefreshCurrentProductEvent().Subscribe([this](const Unit&) {
        _fetchTask = FetchCardsAsync(_fetchToken->Token());
    }));
    // After an awakening the list comes from the server, on the design the service made current.
    if (auto* craft = _details.Craft())
        _subscriptions.Add(craft->AwakeCardEvent().Subscribe([this](const Services::Craft::AwakeCardInfo&) { _fetchTask = FetchCardsAsync(_lifeToken->Token()); }));
    _subscriptions.Add(_navigation.AddEvent().Subscribe([this](const std::string& scene) { OnAddScene(scene); }));
    _subscriptions.Add(_navigation.RemoveEvent().Subscribe([this](const std::string& scene) { OnRemoveScene(scene); }));
    _subscriptions.Add(_sections.WhereToObtain->MarketplaceButtonClickEvent().Subscribe([this](const Unit&) { OnMarketplaceButtonClicked(); }));
    _subscriptions.Add(_view.SkinBuyClickEvent().Subscribe([this](const Unit&) { OnSkinBuyClick(); }));
    _subscriptions.Add(_view.SkinPreviewQuitEvent().Subscribe([this](const Unit&) { OnSkinPreviewQuit(); }));
    _subscriptions.Add(_view.LoreClaimEvent().Subscribe([this](const Unit&) { OnClaimLore(); }));
    if (auto* drag = _view.OverviewDraggable()) _subscriptions.Add(drag->DragEvent().Subscribe([this](const UI::DragEvent& event) { OnOverviewDrag(event); }));
    if (auto* toggle = _view.FoilToggle()) _subscriptions.Add(toggle->ClickEvent().Subscribe([this](const Unit&) { OnFoilToggleClick(); }));
    if (auto* panel = _view.SlidingPanel()) {
        // The value held at the time of subscribing is no movement of the panel. The flag is
        // copied into the mutable lambda and lives there, so the first value alone is skipped.
        bool firstProgress = true;
        _subscriptions.Add(panel->SlideProgress().Subscribe([this, firstProgress](const float& progress) mutable {
            if (std::exchange(firstProgress, false)) return;
            OnSlidingPanelProgress(progress);
        }));
    }

    // Has to be set before DisplayProduct is called, because UpdateSwapStatus reads it to decide
    // on arrows and swipe locks.
    _solo = _details.SoloProduct() != nullptr;
    if (_solo) {
        const auto solo = _details.SoloProduct();
        _view.EnableLore(false);
        _view.EnableSkin(false);
        _view.SetSwiperToSoloMode(true);
        DisplayProduct(solo, _lifeToken->Token());
        // Paints the middle view directly. A solo page has no neighbours to fill, so it does not
        // go through DisplayAdjacentProductAsync.
        _display.DisplayCardAsync(solo->CardModel, _view.MiddleDisplayer(), true, _displayToken->Token(), std::nullopt, std::nullopt,
                                  solo->CardModel->Skin, true)
            .Forget();
        ShowPager();
        UpdateSwapStatus();
        // Must follow DisplayProduct, which also offers the button for a craftable COMBO card.
        // This call narrows it: a solo page offers crafting for a craftable ALTERNATIVE card
        // alone.
        _view.ShowCraftButton(solo->CardModel->Advancement == CardAdvancement::ALTERNATIVE && solo->CardModel->IsCraftable);
    } else {
        _view.EnableLore(true);
        _view.EnableSkin(true);
        _view.SetSwiperToSoloMode(false);
        // A new product list starts a fetch that replaces the one under way. A solo page does not
        // subscribe, so it stays on its product when the collection's list changes.
        _subscriptions.Add(_products.ProductsRx().Subscribe([this](const NewCollectionProductsService::Products&) { FetchCards(); }));
    }
    using enum Services::Layout::LayoutHeaderCurrency;
    // Kept in a member because opening the big view takes the header away, and closing it shows
    // this same model again.
    _header = std::make_shared<const Services::Layout::LayoutHeaderModel>(
        _localization.Get(TITLE_KEY), Services::Layout::LayoutHeaderModel::Currencies{Rir, StaticStones, EternalStones, Vudoru});
    _layout.ShowHeader(_header);
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _subscriptions.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { _details.Close(); }));
}

// Drops the listeners before the tokens, so that no event can start work on a source that has
// already been disposed. The card views' own sources are cancelled one by one before the map lets
// go of them.
void ProductDetailsManager::Dispose() {
    _subscriptions.Dispose();
    _skinSubscriptions.Dispose();
    _craftingSubscriptions.Dispose();
    DetailsSources::CancelAndDispose(_skinRefreshToken);
    DetailsSources::CancelAndDispose(_lifeToken);
    DetailsSources::CancelAndDispose(_displayToken);
    DetailsSources::CancelAndDispose(_fetchToken);
    DetailsSources::CancelAndDispose(_swipeLockToken);
    for (auto& [view, token] : _displayerTokens) DetailsSources::CancelAndDispose(token);
    _displayerTokens.clear();
}

// The solo product wins over the list's current one. The result can be null, so callers check it
// and its CardModel before use.
ProductDetailsManager::Product ProductDetailsManager::Displayed() const {
    if (_details.SoloProduct()) return _details.SoloProduct();
    return _details.CurrentProductRx().Value();
}

// Renews the token first, so that an older fetch gives up at its next check instead of storing its
// list over the newer one.
void ProductDetailsManager::FetchCards() {
    _fetchToken = DetailsSources::Renew(_fetchToken);
    _fetchTask = FetchCardsAsync(_fetchToken->Token());
}

// Gets the list, puts the current design in the middle and paints the pager from the centre
// outwards. Several events can start it again while it waits, so the token is checked after each
// wait, and a cancelled fetch leaves the view alone.
Task<> ProductDetailsManager::FetchCardsAsync(CancellationToken token) {
    std::vector<ProductCardModel> list;
    // Normally the list that the collection already holds is copied, without a request. The flag
    // asks for a fresh load from the server; it is cleared before the wait, so it serves a single
    // fetch.
    if (!_details.ShouldRefreshCurrentProduct) {
        if (const auto& shown = _products.ProductsRx().Value()) list = *shown;
    } else {
        _details.ShouldRefreshCurrentProduct = false;
        list = co_await FetchProductCardModelsAsync(token);
    }
    if (token.IsCancellationRequested()) co_return;
    // The views below take their designs by index from AllProducts, so the list has to be stored
    // before anything is painted.
    _details.SetAllProducts(list);
    const auto found = _details.Find(_details.CurrentProductIAN());
    if (!found) {
        Utils::Logging::Log::Error("[ProductDetailsManager:FetchCardsAsync] Current product not found ! IAN : " + _details.CurrentProductIAN(), LOG);
        co_return;
    }
    _details.RefreshItem(found);
    // Back to the middle panel before painting, because the offsets k below are counted from
    // there.
    if (auto* swiper = _view.Swiper()) swiper->JumpToIndex(Rules::MIDDLE);
    // The middle view and its two direct neighbours are awaited, so the pager appears with those
    // cards done. The four farther ones are started without waiting and fill in later.
    std::vector<Task<>> centre;
    for (int k : {0, 1, -1}) centre.push_back(DisplayAdjacentProductAsync(k));
    co_await WhenAll(std::move(centre));
    if (token.IsCancellationRequested()) co_return;
    for (int k : {-2, 2, -3, 3}) DisplayAdjacentProductAsync(k).Forget();
    ShowPager();
    // Asked only now because OnCraftButtonClick acts on the displayed product, which needs the
    // list and the current design in place.
    if (_details.ConsumeOpenedFromCraftShortcut()) OnCraftButtonClick();
    DisplayProduct(found, token);
}

// Asks the server for the stacks of the current set, owned and unowned alike, and makes one
// product from each stack that converts. A failed or cancelled request gives an empty list, not an
// error.
Task<std::vector<ProductCardModel>> ProductDetailsManager::FetchProductCardModelsAsync(CancellationToken token) {
    Filters::NewCollectionFiltersModel filter;
    if (const auto& set = _products.CurrentSet()) filter.SetData = set->SetData;
    filter.Possessions = {Filters::PossessionType::OWNED, Filters::PossessionType::UNOWNED};
    auto response = co_await _collectionNet.GetCardBattleStackAsync(&filter, true, token, 0);
    std::vector<ProductCardModel> made;
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return made;
    auto stacks = response.Data().value_or(std::vector<DTO::TcgApi::FCardBattleStackPreview>{});
    // Converts in batches so that at most ten mappings run together. With 23 stacks the ranges are
    // 0 to 9, 10 to 19 and 20 to 22. The card of stack 12 is then converted[12 - 10], the third of
    // its batch.
    for (size_t start = 0; start < stacks.size(); start += ProductDetailsManagerParts::MAP_BATCH) {
        const size_t end = std::min(stacks.size(), start + ProductDetailsManagerParts::MAP_BATCH);
        std::vector<Task<std::shared_ptr<Services::Cards::CardModel>>> batch;
        for (size_t i = start; i < end; ++i) {
            // A copy goes to the mapping, because the original stack is read again below for its
            // flags, merge data and reagents.
            auto record = stacks[i];
            // The mapping gets an empty token, so a batch that has begun runs to its end; the
            // caller's token is looked at after each batch.
            batch.push_back(_netCards.MapAsync(std::move(record), CancellationToken{}));
        }
        auto converted = co_await WhenAll(std::move(batch));
        if (token.IsCancellationRequested()) co_return std::vector<ProductCardModel>{};
        // Each card stays with its own stack; one that converts to nothing is left out.
        for (size_t i = start; i < end; ++i) {
            auto card = std::move(converted[i - start]);
            if (!card) continue;
            const auto& stack = stacks[i];
            ProductCardModel product;
            product.CardModel = card;
            product.CanClaimGold = stack.CanClaimGold;
            product.CanAwaken = stack.CanAwaken;
            product.CanMerge = stack.CanMerge;
            product.InShop = stack.Card && stack.Card->InShop;
            product.MergeData = stack.MergeData.value_or(std::vector<DTO::TcgApi::FCardBattleStackCraftData>{});
            product.ReagentIans = stack.ReagentIans.value_or(std::vector<std::string>{});
            if (card->WhereToObtain) product.WhereToObtain = *card->WhereToObtain;
            made.push_back(std::move(product));
        }
    }
    co_return made;
}

// Called again by each fetch that gets this far, so the click subscription is made only the first
// time. A second one would handle every click twice and, for a neighbour, move the pager two
// times.
void ProductDetailsManager::ShowPager() {
    _view.ShowCardSwiper(true);
    // The card views' clicks are taken once the pager first shows, with the views it then holds.
    if (std::exchange(_cardClicksTaken, true)) return;
    _subscriptions.Add(_view.CardDisplayerClickEvent().Subscribe([this](const int& index) { OnCardDisplayerClicked(index); }));
}

// Follows a change of the current product, whether it came from a swipe or from the service. A
// null value, as when nothing is chosen, leaves the page as it is.
void ProductDetailsManager::OnCurrentProductChanged(const Product& product) {
    if (!product) return;
    if (auto* swiper = _view.Swiper()) {
        const int index = _details.CurrentProductIndex();
        // The limits are the numbers of designs on either side. At index 2 of 10 they are 2 to the
        // left and 10 - 1 - 2 = 7 to the right; on the last design the right one is 0.
        swiper->MaxLeftIndexOffset = static_cast<float>(index);
        swiper->MaxRightIndexOffset = static_cast<float>(_details.ProductCount() - 1 - index);
    }
    // Stops what an earlier change started, such as version paintings and the skin status, so that
    // a late result cannot land on the page of the new design.
    _displayToken = DetailsSources::Renew(_displayToken);
    DisplayProduct(product, _displayToken->Token());
}

// Fills the texts, buttons and sections around the pager; the cards inside it are painted by
// DisplayAdjacentProductAsync. A product without a model or a cancelled token changes nothing. The
// version and skin tasks get the model as a shared pointer, since they can outlast this call.
void ProductDetailsManager::DisplayProduct(const Product& product, CancellationToken token) {
    if (!product || !product->CardModel || token.IsCancellationRequested()) return;
    const auto& card = *product->CardModel;
    SetCardData(*product);
    UpdateSwapStatus();
    _view.SetCardCount(card.Count);
    if (auto* toggle = _view.FoilToggle()) {
        toggle->GetGameObject().SetActive(FoilToggleShown());
        // The switch starts from the card's own foil state, so a preview chosen on another design
        // is not carried over.
        toggle->SetIsOn(card.IsFoil, true);
    }
    _view.ShowShopButton(card.Season == 3);
    SetLoreSection(card);
    FillPowerListSection(card);
    FillCraftingSection(card);
    FillCardVersionSectionAsync(product->CardModel, token).Forget();
    _skinTask = RefreshSkinStatusAsync(product->CardModel, token);
    _preloadTask = PreloadNextAndPreviousCardSprites(PRELOAD_COUNT);
    // These are the two kinds that OnCraftButtonClick acts on: ALTERNATIVE opens a card stack and
    // COMBO opens the merge.
    _view.ShowCraftButton((card.Advancement == CardAdvancement::ALTERNATIVE || card.Advancement == CardAdvancement::COMBO) && card.IsCraftable);
    if (product->WhereToObtain.size() > 0 || card.WhereToObtain) _sections.WhereToObtain->UpdateWhereToObtainButtons(product->WhereToObtain);
}

// Without a filter the toggle is shown. Once the list's filter contains FOIL it is hidden,
// whatever other qualities are chosen with it.
bool ProductDetailsManager::FoilToggleShown() {
    // Reading the product list's filter also makes it the collection's current one, which the merge reads.
    const auto filter = _filters.GetFiltersOf(Filters::FilterRelatedFeature::PRODUCT_LIST).Value();
    if (!filter) return true;
    return std::find(filter->Qualities.begin(), filter->Qualities.end(), Filters::QualityType::FOIL) == filter->Qualities.end();
}

// Lists up to four powers. A STANDARD card gets four computed steps; an ALTERNATIVE or COMBO card
// gets an entry for each listed grade that the catalogue knows. Other kinds add no entry, and the
// section is then hidden by the last line.
void ProductDetailsManager::FillPowerListSection(const Services::Cards::CardModel& card) {
    auto& section = *_sections.PowerList;
    section.Clear();
    // Every entry changes its own clone. Writing the grade, power or runes into the card itself
    // would alter the model that the pager and the other sections use.
    const auto source = std::make_shared<Services::Cards::CardModel>(card);
    for (int k = 0; k < 4; ++k) {
        auto copy = Services::Cards::CardModelUtils::Clone(source);
        if (card.Advancement == CardAdvancement::STANDARD) {
            copy->BasePower = copy->CurrentPower = Rules::StandardPowerSteps(card.BasePower)[static_cast<size_t>(k)];
            auto* view = section.AddDisplayer();
            _display.DisplayCardAsync(copy, view, true, _lifeToken->Token(), std::nullopt, std::nullopt, std::nullopt, true).Forget();
            continue;
        }
        if (card.Advancement != CardAdvancement::ALTERNATIVE && card.Advancement != CardAdvancement::COMBO) continue;
        // The grade must be set before the catalogue id is taken from the copy. Otherwise the
        // lookup would use the grade of the card on the page for all four entries.
        copy->Grade = Rules::POWER_LIST_GRADES[k];
        const auto* variant = _sections.Catalogs->GetIv(Services::Catalogs::CatalogsUtils::GetCatalogId(copy.get()));
        // A grade the catalogue has no variant of is left out.
        if (!variant) continue;
        copy->BasePower = copy->CurrentPower = variant->NominalPower;
        // Among the listed grades, S alone keeps the card's runes.
        if (copy->Grade != DTO::TcgCommon::CardGrade::S) copy->Runes = nullptr;
        auto* view = section.AddDisplayer();
        _display.DisplayCardAsync(copy, view, true, _lifeToken->Token(), std::nullopt, std::nullopt, DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0, true)
            .Forget();
        if (view) {
            view->ShowPower(true);
            view->SetPower(variant->NominalPower);
        }
    }
    section.Show(!section.Displayers().empty());
}

// Shows the children that the catalogue names for this design, each as a grade C card. A design
// that the catalogue does not know, or one without children, hides the section.
void ProductDetailsManager::FillCraftingSection(const Services::Cards::CardModel& card) {
    auto& section = *_sections.Crafting;
    section.Clear();
    // The cleared children's clicks go with them.
    _craftingSubscriptions.Clear();
    const auto* catalogue = _sections.Catalogs->GetCard(card.IAN.value_or(""));
    const auto children = catalogue && catalogue->ChildrenIan ? *catalogue->ChildrenIan : std::vector<std::string>{};
    section.Show(!children.empty());
    for (const auto& ian : children) {
        auto* view = section.AddDisplayer();
        auto child = _netCards.Create(ian);
        if (!child || !view) continue;
        child->Grade = DTO::TcgCommon::CardGrade::C;
        _display.DisplayCardAsync(child, view, true, _lifeToken->Token(), std::nullopt, false, std::nullopt, true).Forget();
        // The handler holds the child by shared pointer, so the model lives as long as the
        // subscription. A child that is not COMBO does nothing when clicked; a COMBO child opens
        // the merge with its own minted and foil state.
        if (auto* clickable = view->Clickable())
            _craftingSubscriptions.Add(clickable->ClickEvent().Subscribe([this, child](const UI::ClickEvent&) {
                if (child->Advancement != CardAdvancement::COMBO) return;
                _merge.OpenMerge(child, child->BlockchainState == DTO::TcgCommon::BlockchainState::MINTED, child->IsFoil);
            }));
    }
}

// Shows the other designs under the same RootIAN. If a root covers A, B and C and B is on the
// page, A and C are listed; a design alone under its root hides the section. The card is taken by
// value so that it stays alive across the wait.
Task<> ProductDetailsManager::FillCardVersionSectionAsync(std::shared_ptr<Services::Cards::CardModel> card, CancellationToken token) {
    auto& section = *_sections.Versions;
    section.Clear();
    std::vector<std::shared_ptr<Services::Cards::CardModel>> versions;
    for (const auto* other : _sections.Catalogs->GetCardsFromRootIAN(card->RootIAN))
        if (other && other->Ian && *other->Ian != card->IAN.value_or(""))
            if (auto made = _netCards.Create(*other->Ian)) versions.push_back(std::move(made));
    section.Show(!versions.empty());
    std::vector<Task<>> paintings;
    for (auto& version : versions)
        paintings.push_back(_display.DisplayCardAsync(version, section.AddDisplayer(), true, token, std::nullopt, std::nullopt,
                                                      DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_0, true));
    co_await WhenAll(std::move(paintings));
}

// Loads the sprites of the current design and of its neighbours, nearest first. With a count of 3
// at index 5 the order is 5, 4, 6, 3, 7; at index 0 the left side drops out. The test i > 0 keeps
// the current design from being asked for twice. The page's life token is used, so a swipe does
// not cancel loads that nearby designs still need.
Task<> ProductDetailsManager::PreloadNextAndPreviousCardSprites(int count) {
    const auto& all = _details.AllProducts();
    if (all.empty()) co_return;
    const int current = _details.CurrentProductIndex();
    const int size = static_cast<int>(all.size());
    std::vector<Task<CardSprites>> loads;
    for (int i = 0; i < count; ++i) {
        if (current - i >= 0) loads.push_back(GetCardSprites(all[static_cast<size_t>(current - i)], _lifeToken->Token()));
        if (i > 0 && current + i < size) loads.push_back(GetCardSprites(all[static_cast<size_t>(current + i)], _lifeToken->Token()));
    }
    co_await WhenAll(std::move(loads));
}

// Answers from the cache, from a load already under way or by loading, with the IAN as key
// throughout. The design is taken by value because the product list can be replaced during the
// wait. A design without a model gives empty sprites.
Task<CardSprites> ProductDetailsManager::GetCardSprites(ProductDetailsService::Product design, CancellationToken token) {
    if (!design || !design->CardModel) co_return CardSprites{};
    const std::string ian = design->CardModel->IAN.value_or("");
    if (auto found = _spriteCache.find(ian); found != _spriteCache.end()) co_return found->second;
    if (_spritesLoading.contains(ian)) {
        // The other load ends with an entry or without one; without one this request loads once itself.
        // Only pointers are captured: a string captured by this awaited predicate was freed from a moved copy.
        const std::string* key = &ian;
        co_await WaitUntil([this, key] { return !_spritesLoading.contains(*key); }, token);
        if (auto found = _spriteCache.find(ian); found != _spriteCache.end()) co_return found->second;
    }
    // Marked before the service is awaited, so a request for the same IAN that comes in meanwhile
    // waits for this load and does not start another.
    _spritesLoading.insert(ian);
    auto* middle = _view.MiddleDisplayer();
    const auto type = middle ? middle->Type() : Services::Cards::CardDisplayerType{};
    CardSprites sprites;
    bool loaded = false;
    try {
        sprites = co_await _display.GetCardSpritesAsync(design->CardModel, type, true, false, token);
        // Sprites that come back after the token was cancelled are returned to this caller but not
        // cached, so a later request loads them again.
        loaded = !token.IsCancellationRequested();
    } catch (const OwnerGoneException&) {
        // The set went with the manager.
        throw;
    } catch (...) {
        // The mark has to go on failure too. If it stayed, requests waiting for this IAN would go
        // on until their own token ended.
        _spritesLoading.erase(ian);
        throw;
    }
    _spritesLoading.erase(ian);
    if (loaded) _spriteCache[ian] = sprites;
    co_return sprites;
}

// Missing texts are written as empty strings, so nothing of the design shown before stays on the
// page. The artist's panel is hidden both for a missing name and for an empty one.
void ProductDetailsManager::SetCardData(const ProductCardModel& product) {
    const auto& card = *product.CardModel;
    _view.SetArtistText(card.Artist.value_or(""));
    _view.ShowArtistPanel(card.Artist && !card.Artist->empty());
    CardBadges::Show(_view, CardBadges::Looks::Of(card, *_sections.Extras, _sections.Seasons));
    _view.SetCardName(ProductDetailsManagerParts::Upper(card.Name.value_or("")));
    _view.SetCardTitle(card.Title.value_or(""));
    _view.SetCardCatch(card.Catchline.value_or(""));
    _view.SetCardNumero(Rules::Numbering(card.PhysicalId, _consultation.CurrentCardSet.get()));
}

// Sets arrows and swipe locks from one result of the rules, so the two cannot be computed from
// different positions. It has to run after each change of the index or of the product count.
void ProductDetailsManager::UpdateSwapStatus() {
    const auto status = Rules::UpdateSwapStatus(_solo, _details.CurrentProductIndex(), _details.ProductCount());
    _view.ShowLeftNavButton(status.LeftArrow);
    _view.ShowRightNavButton(status.RightArrow);
    if (auto* swiper = _view.Swiper()) {
        // The rules say which way is open and the swiper wants to know which is locked, hence the
        // negation.
        swiper->LockSwipeToLeft(!status.EarlierOpen);
        swiper->LockSwipeToRight(!status.LaterOpen);
    }
}

// Paints the card that lies k designs away from the current one into the panel k places from the
// middle; k = 0 is the middle itself.
Task<> ProductDetailsManager::DisplayAdjacentProductAsync(int k) {
    const auto views = _view.CardDisplayer();
    // With seven views the middle is 7 / 2 = 3, so k = -3 gives slot 0 and k = 3 gives slot 6.
    // With five views the same offsets give -1 and 5, which are turned away below.
    const int slot = static_cast<int>(views.size()) / 2 + k;
    if (slot < 0 || slot >= static_cast<int>(views.size()) || !views[static_cast<size_t>(slot)]) co_return;
    auto* view = views[static_cast<size_t>(slot)];
    auto& source = _displayerTokens[view];
    // Each view has its own source. An older painting is cancelled before the new one starts, or a
    // slow load could put the former card over the new one. This happens before the neighbour is
    // looked up, so a view that gets no card is also freed from its old painting.
    DetailsSources::CancelAndDispose(source);
    source = std::make_unique<CancellationTokenSource>();
    const auto token = source->Token();
    const auto neighbour = Rules::NeighbourAt(_details.CurrentProductIndex(), k, _details.ProductCount());
    if (!neighbour) co_return;
    // A neighbour that is not visible gets alpha 0 but is still painted.
    view->SetAlpha(neighbour->Visible ? 1.0f : 0.0f);
    const auto& design = _details.AllProducts()[static_cast<size_t>(neighbour->DesignIndex)];
    // Copied as a shared pointer, so the model survives if the product list is replaced while the
    // card is being painted.
    auto card = design->CardModel;
    if (!card) co_return;
    SetRuneTooltipContent(view, *card);
    auto painting = _display.DisplayCardAsync(card, view, true, token, std::nullopt, std::nullopt, card->Skin, true);
    co_await std::move(painting);
}

// Takes the signed number of panels that the pager moved. Zero means that the drag fell back on
// the same design, so even a foil preview stays.
void ProductDetailsManager::OnCardEndSwap(int offset) {
    if (offset == 0) return;
    // Undoes a foil preview before the panels change places, because the view that carries it
    // becomes a neighbour. The artwork returns to what the player has: foil needs a foil card with
    // a count of at least 1, so a preview on a card with count 0 goes back to plain.
    if (_foilChangedCard) {
        const auto& card = *_foilChangedCard;
        if (_foilChangedDisplayer)
            _display
                .DisplayArtworkAwaitable(card.IAN.value_or(""), _foilChangedDisplayer->ArtDisplayer(), true, card.Count >= 1 && card.IsFoil, card.Count == 0,
                                         card.Skin, nullptr, true)
                .Forget();
        _foilChangedCard = nullptr;
        _foilChangedDisplayer = nullptr;
    }
    // The index moves first, since the repainting and UpdateSwapStatus below read it.
    _details.ApplyIndexOffset(offset);
    if (auto* swiper = _view.Swiper()) {
        // The panels left behind are carried over to the side being approached, then the pager
        // jumps back to the middle. For an offset of 2, two panels go from left to right; for -2,
        // two go from right to left. This way the middle view holds the current design again and
        // there are panels on both sides for the next swipe.
        if (offset > 0)
            swiper->TransferPanelFromLeftToRight(offset);
        else
            swiper->TransferPanelFromRightToLeft(-offset);
        swiper->JumpToIndex(Rules::MIDDLE);
    }
    // Only the panels named by the rule are repainted; the others kept their card when they moved.
    for (int k : Rules::RepaintedAfterSwipe(offset)) DisplayAdjacentProductAsync(k).Forget();
    // A current card with the skin ANIMATION_LEVEL_3 gets its middle view painted once more, after
    // the panels have moved.
    const auto current = _details.CurrentProductRx().Value();
    if (current && current->CardModel && current->CardModel->Skin == DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_3)
        DisplayAdjacentProductAsync(0).Forget();
    UpdateSwapStatus();
    if (auto* toggle = _view.FoilToggle()) toggle->GetGameObject().SetActive(FoilToggleShown());
}

// Each release during a swipe starts the pause anew. Renewing the token ends the older wait, so
// its end cannot unlock the swiper too early.
void ProductDetailsManager::OnUpDuringSwipeEvent() {
    _swipeLockToken = DetailsSources::Renew(_swipeLockToken);
    _swapLockTask = LockSwapForSeconds(0.5, _swipeLockToken->Token());
}

// Holds the swiper locked for a while after a release, then settles it on the middle panel and
// unlocks it. A cancelled wait returns without unlocking, because the lock then belongs to the
// newer call.
Task<> ProductDetailsManager::LockSwapForSeconds(double seconds, CancellationToken token) {
    auto* swiper = _view.Swiper();
    if (!swiper) co_return;
    swiper->SwipeLocked = true;
    // Cuts the time to whole milliseconds: 0.5 becomes 500 and is waited as 0.5 seconds.
    const int milliseconds = static_cast<int>(seconds * 1000.0);
    try {
        co_await Delay(milliseconds / 1000.0, token);
    } catch (const OperationCanceledException&) {
        // A newer release holds the lock now and ends it.
        co_return;
    }
    if (token.IsCancellationRequested()) co_return;
    // The jump comes before the unlocking, so a new swipe starts from the middle panel.
    swiper->JumpToIndex(Rules::MIDDLE);
    swiper->SwipeLocked = false;
}

void ProductDetailsManager::SetRuneTooltipContent(Services::Cards::NewCardUIDisplayer* displayer, const Services::Cards::CardModel& card) {
    NewCollection::SetRuneTooltipContent(_localization, displayer, card);
}

// A click on the middle card opens the big view; one on a neighbour moves the pager there. With
// seven views the middle is 3, so a click on panel 5 asks for an offset of 2 and one on panel 2
// for -1.
void ProductDetailsManager::OnCardDisplayerClicked(int index) {
    const int middle = static_cast<int>(_view.CardDisplayer().size()) / 2;
    if (index == middle) {
        SetOverviewActive(true);
        return;
    }
    if (auto* swiper = _view.Swiper()) swiper->OffsetIndex(index - middle);
}

// The single way in and out of the big view. The artist's name follows its state, so it is seen
// only while the big view is open.
void ProductDetailsManager::SetOverviewActive(bool active) {
    SetSkinBigViewActive(active);
    _view.ShowArtistText(active);
}

// Switches the page between pager and big view. Both directions go through the same lines, so
// whatever is hidden on opening must have its counterpart on closing.
void ProductDetailsManager::SetSkinBigViewActive(bool active) {
    if (active) _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_animation);
    _bigViewOpen = active;
    _view.ShowBigViewPanel(active);
    _view.SetGyroActive(active);
    _view.ResetGyroRotations();
    if (auto* drag = _view.OverviewDraggable()) drag->SetEnabled(active);
    // A solo page has nothing to swipe to, so closing the big view does not enable its swiper.
    if (auto* swiper = _view.Swiper()) swiper->SetEnabled(!active && !_solo);
    _view.ShowSwipeButtons(!active);
    // Closing does not simply show the toggle again: a list filtered to FOIL keeps it hidden.
    if (auto* toggle = _view.FoilToggle()) toggle->GetGameObject().SetActive(!active && FoilToggleShown());
    const auto views = _view.CardDisplayer();
    // Hides the cards directly left and right of the middle while the big view is open. On a solo
    // page they stay off after closing too.
    for (int k : {-1, 1}) {
        const int slot = static_cast<int>(views.size()) / 2 + k;
        if (slot >= 0 && slot < static_cast<int>(views.size()) && views[static_cast<size_t>(slot)])
            views[static_cast<size_t>(slot)]->GetGameObject().SetActive(!active && !_solo);
    }
    if (active) {
        _view.ShowCardCatchPhrase(false);
        _view.ShowCardTopInfos(false);
        _view.ShowSkinsPanel(false);
        _layout.ShowHeader(nullptr);
        _layout.ShowFooter(nullptr);
    } else {
        // The panel may have been moved before the big view opened, so the catch line follows the
        // last stored progress and is not just switched on.
        _view.ShowCardCatchPhrase(Rules::ShowsCatchLine(_slidingPanelProgress));
        _view.ShowCardTopInfos(true);
        _view.ShowSkinsPanel(true);
        _view.ShowSkinBuyButton(false);
        // Comes after ShowSwipeButtons, so that the arrows again follow the design's place in the
        // list instead of both being shown.
        UpdateSwapStatus();
        _layout.ShowHeader(_header);
        _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    }
}

// The progress is stored as well as used, because closing the big view needs it again.
void ProductDetailsManager::OnSlidingPanelProgress(float progress) {
    _slidingPanelProgress = progress;
    _view.ShowCardCatchPhrase(Rules::ShowsCatchLine(progress));
}

// Collects the finger's movement into two angles that Tick puts on the card. The gyro is off from
// pointer down to the end of the drag, or both would turn the card at once.
void ProductDetailsManager::OnOverviewDrag(const UI::DragEvent& event) {
    switch (event.Phase) {
        case UI::DragPhase::PointerDown:
            // Each drag starts from zero, so no tilt of an earlier one is carried along.
            _rotationX = _rotationY = 0;
            _isDragging = true;
            _view.SetGyroActive(false);
            _view.ResetGyroRotations();
            break;
        case UI::DragPhase::Dragging: {
            // The step is added to the tilt reached so far; both angles go in and come back
            // together.
            const auto tilt = Rules::TiltStep({_rotationX, _rotationY}, event.Step.x, event.Step.y);
            _rotationX = tilt.X;
            _rotationY = tilt.Y;
            break;
        }
        case UI::DragPhase::End:
            _rotationX = _rotationY = 0;
            _isDragging = false;
            _view.SetGyroActive(true);
            _view.ResetGyroRotations();
            break;
        // Nothing is left to do at the start, as pointer down has already reset the tilt and
        // raised _isDragging.
        case UI::DragPhase::Start: break;
    }
}

void ProductDetailsManager::Tick() {
    if (!_isDragging) return;
    // Movement along one axis turns the card about the other, hence the swapped order. With
    // _rotationX = 10 and _rotationY = 5 the angles are (-5, -10, 0). The card exists only while
    // the big view is open or closing, so it is checked in every tick.
    if (auto* card = _view.OverviewDisplayer()) card->GetTransform().SetLocalEulerAngles({-_rotationY, -_rotationX, 0});
}

// Previews the middle card as foil or plain. Only the artwork is drawn anew; the model keeps its
// own IsFoil.
void ProductDetailsManager::OnFoilToggleClick() {
    auto* toggle = _view.FoilToggle();
    const auto product = Displayed();
    if (!toggle || !product || !product->CardModel) return;
    toggle->Toggle();
    const bool on = toggle->GetIsOn();
    _audio.PlaySound(on ? Services::Audio::AudioUiSounds::sfx_ui_toggle_card : Services::Audio::AudioUiSounds::sfx_ui_untoggle_card);
    // Remembers the card and its view, so that OnCardEndSwap can put the real artwork back once
    // the pager moves on.
    _foilChangedCard = product->CardModel;
    _foilChangedDisplayer = _view.MiddleDisplayer();
    const auto& card = *product->CardModel;
    if (_foilChangedDisplayer)
        _display.DisplayArtworkAwaitable(card.IAN.value_or(""), _foilChangedDisplayer->ArtDisplayer(), true, on, card.Count == 0, card.Skin, nullptr, true)
            .Forget();
}

void ProductDetailsManager::OnStackButtonClick() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_card_duplicate);
    const auto product = Displayed();
    if (!product || !product->CardModel) return;
    const auto& card = *product->CardModel;
    _cardStack.OpenCardStack(card.IAN.value_or(""), card.Count, card.Advancement == CardAdvancement::STANDARD, false, true, false, false);
}

// Reached from the button and, after a fetch, from the craft shortcut. COMBO goes on to the merge
// and ALTERNATIVE to a card stack; other kinds end here after the sound.
void ProductDetailsManager::OnCraftButtonClick() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_forge);
    const auto product = Displayed();
    if (!product || !product->CardModel) return;
    const auto& card = *product->CardModel;
    if (card.Advancement == CardAdvancement::COMBO) {
        OnMergeButtonClick();
        return;
    }
    if (card.Advancement != CardAdvancement::ALTERNATIVE) return;
    // A malformed IAN has logged its line; the action then does nothing.
    const auto previous = Services::Craft::PreviousDesignIan(card.IAN.value_or(""));
    if (!previous) return;
    // The stack opened is that of the previous design, not of the one on the page.
    _cardStack.OpenCardStack(*previous, card.Count, false, true, true, true, false);
}

void ProductDetailsManager::OnMergeButtonClick() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_merge);
    const auto product = _details.CurrentProductRx().Value();
    if (!product || !product->CardModel || product->CardModel->Advancement != CardAdvancement::COMBO) return;
    // Reads the collection's current filter, which FoilToggleShown has set to the product list's
    // one. Without a filter the choice is made with empty lists of natures and qualities.
    const auto filter = _filters.CurrentFilters();
    const auto choice = Rules::ChooseMerge(product->MergeData, filter ? filter->Natures : std::vector<Filters::NatureType>{},
                                           filter ? filter->Qualities : std::vector<Filters::QualityType>{});
    _merge.OpenMerge(product->CardModel, choice.Eternal, choice.Foil);
}

void ProductDetailsManager::OnMarketplaceButtonClicked() {
    const auto product = Displayed();
    if (!product || !product->CardModel) return;
    _webView.OpenUrl(Rules::MarketAddress(Utils::URLUtils::PORTAL(), product->CardModel->IAN.value_or("")));
}

// Only switches the canvas off; the manager goes on listening, so the page is up to date when it
// comes back.
void ProductDetailsManager::OnAddScene(const std::string& scene) {
    if (ProductDetailsManagerParts::HidesThePage(scene)) _view.EnableCanvas(false);
}

void ProductDetailsManager::OnRemoveScene(const std::string& scene) {
    if (!ProductDetailsManagerParts::HidesThePage(scene)) return;
    // One covering scene may lie over another. If the merge closes while the item details are
    // still active, the canvas stays off until those are removed too.
    for (const auto& active : _navigation.GetActiveTransitionScenes())
        if (ProductDetailsManagerParts::HidesThePage(active)) return;
    _view.EnableCanvas(true);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
