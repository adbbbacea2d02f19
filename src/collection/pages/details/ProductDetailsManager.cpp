#include "collection/pages/details/ProductDetailsManager.h"

#include <algorithm>
#include <cctype>

#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "cards/DisplayCardsService.h"
#include "cards/NetCardService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "collection/operations/NewCollectionCardStackService.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/details/ProductDetailsController.h"
#include "collection/pages/details/ProductDetailsRules.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/filters/NewCollectionFiltersModel.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "craft/PreviousDesignIan.h"
#include "overlays/audio/AudioService.h"
#include "overlays/audio/AudioUiSounds.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/localization/LocalizationService.h"
#include "ui/swipe/SwipeController.h"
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

constexpr size_t MAP_BATCH = 10;

bool HidesThePage(std::string_view scene) { return scene == C::NEW_COLLECTION_MERGE_SCENE || scene == C::NEW_COLLECTION_ITEM_DETAILS_SCENE; }

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

}  // namespace ProductDetailsManagerParts

ProductDetailsManager::ProductDetailsManager(ProductDetailsController& view, ProductDetailsService& details,
                                             NewCollectionNavigationService& navigation, NewCollectionProductsService& products,
                                             NewCollectionConsultationService& consultation, NewCollectionCardStackService& cardStack,
                                             Merge::Service::NewCollectionMergeService& merge, Filters::NewCollectionFiltersService& filters,
                                             Services::Cards::DisplayCardsService& display, Services::Cards::CollectionNetService& collectionNet,
                                             Services::Cards::NetCardService& netCards, Services::Audio::AudioService& audio,
                                             Services::Layout::LayoutService& layout, Services::Localization::LocalizationService& localization,
                                             Services::WebView::WebViewService& webView)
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
      _webView(webView) {}

ProductDetailsManager::~ProductDetailsManager() { Dispose(); }

void ProductDetailsManager::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _displayToken = std::make_unique<CancellationTokenSource>();
    _fetchToken = std::make_unique<CancellationTokenSource>();
    _subscriptions.Add(_view.StackEvent().Subscribe([this](const Unit&) { OnStackButtonClick(); }));
    _subscriptions.Add(_view.ShopEvent().Subscribe([this](const Unit&) {
        _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_shop);
        _details.NavigateToShop();
    }));
    _subscriptions.Add(_view.CraftEvent().Subscribe([this](const Unit&) { OnCraftButtonClick(); }));
    _subscriptions.Add(_view.BigViewQuitEvent().Subscribe([this](const Unit&) { SetOverviewActive(false); }));
    if (auto* swiper = _view.Swiper()) _subscriptions.Add(swiper->SwipeEndEvent().Subscribe([this](const int& offset) { OnCardEndSwap(offset); }));
    _subscriptions.Add(_view.PreviousEvent().Merge(_view.NextEvent()).Subscribe([this](const Unit&) {
        _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_next_card);
    }));
    // The value left from the last visit is not a change.
    bool first = true;
    _subscriptions.Add(_details.CurrentProductRx().Subscribe([this, first](const Product& product) mutable {
        if (std::exchange(first, false)) return;
        OnCurrentProductChanged(product);
    }));
    _subscriptions.Add(_details.OnRefreshCurrentProductEvent().Subscribe([this](const Unit&) {
        _fetchTask = FetchCardsAsync(_fetchToken->Token());
    }));
    _subscriptions.Add(_navigation.AddEvent().Subscribe([this](const std::string& scene) { OnAddScene(scene); }));
    _subscriptions.Add(_navigation.RemoveEvent().Subscribe([this](const std::string& scene) { OnRemoveScene(scene); }));
    _subscriptions.Add(_view.MarketEvent().Subscribe([this](const Unit&) { OnMarketplaceButtonClicked(); }));

    _solo = _details.SoloProduct() != nullptr;
    if (_solo) {
        const auto solo = _details.SoloProduct();
        _view.SetSwiperToSoloMode(true);
        DisplayProduct(solo, _lifeToken->Token());
        _display.DisplayCardAsync(solo->CardModel, _view.MiddleDisplayer(), true, _displayToken->Token(), std::nullopt, std::nullopt,
                                  solo->CardModel->Skin, true)
            .Forget();
        ShowPager();
        UpdateSwapStatus();
        _view.ShowCraftButton(solo->CardModel->Advancement == CardAdvancement::ALTERNATIVE && solo->CardModel->IsCraftable);
    } else {
        _view.SetSwiperToSoloMode(false);
        _subscriptions.Add(_products.ProductsRx().Subscribe([this](const NewCollectionProductsService::Products&) { FetchCards(); }));
    }
    using enum Services::Layout::LayoutHeaderCurrency;
    _header = std::make_shared<const Services::Layout::LayoutHeaderModel>(
        _localization.Get(TITLE_KEY), Services::Layout::LayoutHeaderModel::Currencies{Rir, StaticStones, EternalStones, Vudoru});
    _layout.ShowHeader(_header);
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _subscriptions.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { _details.Close(); }));
}

void ProductDetailsManager::Dispose() {
    _subscriptions.Dispose();
    DetailsSources::CancelAndDispose(_lifeToken);
    DetailsSources::CancelAndDispose(_displayToken);
    DetailsSources::CancelAndDispose(_fetchToken);
    for (auto& [view, token] : _displayerTokens) DetailsSources::CancelAndDispose(token);
    _displayerTokens.clear();
}

ProductDetailsManager::Product ProductDetailsManager::Displayed() const {
    if (_details.SoloProduct()) return _details.SoloProduct();
    return _details.CurrentProductRx().Value();
}

void ProductDetailsManager::FetchCards() {
    _fetchToken = DetailsSources::Renew(_fetchToken);
    _fetchTask = FetchCardsAsync(_fetchToken->Token());
}

Task<> ProductDetailsManager::FetchCardsAsync(CancellationToken token) {
    std::vector<ProductCardModel> list;
    if (!_details.ShouldRefreshCurrentProduct) {
        if (const auto& shown = _products.ProductsRx().Value()) list = *shown;
    } else {
        _details.ShouldRefreshCurrentProduct = false;
        list = co_await FetchProductCardModelsAsync(token);
    }
    if (token.IsCancellationRequested()) co_return;
    _details.SetAllProducts(list);
    const auto found = _details.Find(_details.CurrentProductIAN());
    if (!found) {
        Utils::Logging::Log::Error("[ProductDetailsManager:FetchCardsAsync] Current product not found ! IAN : " + _details.CurrentProductIAN(), LOG);
        co_return;
    }
    _details.RefreshItem(found);
    if (auto* swiper = _view.Swiper()) swiper->JumpToIndex(Rules::MIDDLE);
    std::vector<Task<>> centre;
    for (int k : {0, 1, -1}) centre.push_back(DisplayAdjacentProductAsync(k));
    co_await WhenAll(std::move(centre));
    if (token.IsCancellationRequested()) co_return;
    for (int k : {-2, 2, -3, 3}) DisplayAdjacentProductAsync(k).Forget();
    ShowPager();
    if (_details.ConsumeOpenedFromCraftShortcut()) OnCraftButtonClick();
    DisplayProduct(found, token);
}

Task<std::vector<ProductCardModel>> ProductDetailsManager::FetchProductCardModelsAsync(CancellationToken token) {
    Filters::NewCollectionFiltersModel filter;
    if (const auto& set = _products.CurrentSet()) filter.SetData = set->SetData;
    filter.Possessions = {Filters::PossessionType::OWNED, Filters::PossessionType::UNOWNED};
    auto response = co_await _collectionNet.GetCardBattleStackAsync(&filter, true, token, 0);
    std::vector<ProductCardModel> made;
    if (token.IsCancellationRequested() || !response.IsSuccess()) co_return made;
    auto stacks = response.Data().value_or(std::vector<DTO::TcgApi::FCardBattleStackPreview>{});
    for (size_t start = 0; start < stacks.size(); start += ProductDetailsManagerParts::MAP_BATCH) {
        const size_t end = std::min(stacks.size(), start + ProductDetailsManagerParts::MAP_BATCH);
        std::vector<Task<std::shared_ptr<Services::Cards::CardModel>>> batch;
        for (size_t i = start; i < end; ++i) {
            auto record = stacks[i];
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

void ProductDetailsManager::ShowPager() {
    _view.ShowCardSwiper(true);
    // The card views' clicks are taken once the pager first shows, with the views it then holds.
    if (std::exchange(_cardClicksTaken, true)) return;
    _subscriptions.Add(_view.CardDisplayerClickEvent().Subscribe([this](const int& index) { OnCardDisplayerClicked(index); }));
}

void ProductDetailsManager::OnCurrentProductChanged(const Product& product) {
    if (!product) return;
    if (auto* swiper = _view.Swiper()) {
        const int index = _details.CurrentProductIndex();
        swiper->MaxLeftIndexOffset = static_cast<float>(index);
        swiper->MaxRightIndexOffset = static_cast<float>(_details.ProductCount() - 1 - index);
    }
    _displayToken = DetailsSources::Renew(_displayToken);
    DisplayProduct(product, _displayToken->Token());
}

void ProductDetailsManager::DisplayProduct(const Product& product, CancellationToken token) {
    if (!product || !product->CardModel || token.IsCancellationRequested()) return;
    const auto& card = *product->CardModel;
    SetCardData(*product);
    UpdateSwapStatus();
    _view.SetCardCount(card.Count);
    _view.ShowShopButton(card.Season == 3);
    _view.ShowCraftButton((card.Advancement == CardAdvancement::ALTERNATIVE || card.Advancement == CardAdvancement::COMBO) && card.IsCraftable);
}

void ProductDetailsManager::SetCardData(const ProductCardModel& product) {
    const auto& card = *product.CardModel;
    _view.SetArtistText(card.Artist.value_or(""));
    _view.SetCardName(ProductDetailsManagerParts::Upper(card.Name.value_or("")));
    _view.SetCardTitle(card.Title.value_or(""));
    _view.SetCardCatch(card.Catchline.value_or(""));
    _view.SetCardNumero(Rules::Numbering(card.PhysicalId, _consultation.CurrentCardSet.get()));
}

void ProductDetailsManager::UpdateSwapStatus() {
    const auto status = Rules::UpdateSwapStatus(_solo, _details.CurrentProductIndex(), _details.ProductCount());
    _view.ShowLeftNavButton(status.LeftArrow);
    _view.ShowRightNavButton(status.RightArrow);
    if (auto* swiper = _view.Swiper()) {
        swiper->LockSwipeToLeft(!status.EarlierOpen);
        swiper->LockSwipeToRight(!status.LaterOpen);
    }
}

Task<> ProductDetailsManager::DisplayAdjacentProductAsync(int k) {
    const auto views = _view.CardDisplayer();
    const int slot = static_cast<int>(views.size()) / 2 + k;
    if (slot < 0 || slot >= static_cast<int>(views.size()) || !views[static_cast<size_t>(slot)]) co_return;
    auto* view = views[static_cast<size_t>(slot)];
    auto& source = _displayerTokens[view];
    DetailsSources::CancelAndDispose(source);
    source = std::make_unique<CancellationTokenSource>();
    const auto token = source->Token();
    const auto neighbour = Rules::NeighbourAt(_details.CurrentProductIndex(), k, _details.ProductCount());
    if (!neighbour) co_return;
    view->SetAlpha(neighbour->Visible ? 1.0f : 0.0f);
    const auto& design = _details.AllProducts()[static_cast<size_t>(neighbour->DesignIndex)];
    auto card = design->CardModel;
    auto painting = _display.DisplayCardAsync(card, view, true, token, std::nullopt, std::nullopt, card->Skin, true);
    co_await std::move(painting);
}

void ProductDetailsManager::OnCardEndSwap(int offset) {
    if (offset == 0) return;
    _details.ApplyIndexOffset(offset);
    if (auto* swiper = _view.Swiper()) {
        if (offset > 0)
            swiper->TransferPanelFromLeftToRight(offset);
        else
            swiper->TransferPanelFromRightToLeft(-offset);
        swiper->JumpToIndex(Rules::MIDDLE);
    }
    for (int k : Rules::RepaintedAfterSwipe(offset)) DisplayAdjacentProductAsync(k).Forget();
    const auto current = _details.CurrentProductRx().Value();
    if (current && current->CardModel && current->CardModel->Skin == DTO::TcgCommon::ECardSkin::ANIMATION_LEVEL_3)
        DisplayAdjacentProductAsync(0).Forget();
    UpdateSwapStatus();
}

void ProductDetailsManager::OnCardDisplayerClicked(int index) {
    const int middle = static_cast<int>(_view.CardDisplayer().size()) / 2;
    if (index == middle) {
        SetOverviewActive(true);
        return;
    }
    if (auto* swiper = _view.Swiper()) swiper->OffsetIndex(index - middle);
}

void ProductDetailsManager::SetOverviewActive(bool active) {
    if (active) {
        _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_animation);
        if (const auto product = Displayed(); product && product->CardModel)
            _display.DisplayCardAsync(product->CardModel, _view.GetParts().OverviewDisplayer.Get(), true, _lifeToken->Token(), std::nullopt,
                                      std::nullopt, product->CardModel->Skin, true)
                .Forget();
    }
    _bigViewOpen = active;
    _view.ShowBigViewPanel(active);
    if (auto* swiper = _view.Swiper()) swiper->SetEnabled(!active && !_solo);
    const auto views = _view.CardDisplayer();
    for (int k : {-1, 1}) {
        const int slot = static_cast<int>(views.size()) / 2 + k;
        if (slot >= 0 && slot < static_cast<int>(views.size()) && views[static_cast<size_t>(slot)])
            views[static_cast<size_t>(slot)]->GetGameObject().SetActive(!active && !_solo);
    }
    _view.ShowArtistText(active);
    _view.ShowCardTopInfos(!active);
    if (active) {
        _view.ShowCardCatchPhrase(false);
        _layout.ShowHeader(nullptr);
        _layout.ShowFooter(nullptr);
    } else {
        _view.ShowCardCatchPhrase(true);
        UpdateSwapStatus();
        _layout.ShowHeader(_header);
        _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    }
}

void ProductDetailsManager::OnStackButtonClick() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_card_duplicate);
    const auto product = Displayed();
    if (!product || !product->CardModel) return;
    const auto& card = *product->CardModel;
    _cardStack.OpenCardStack(card.IAN.value_or(""), card.Count, card.Advancement == CardAdvancement::STANDARD, false, true, false, false);
}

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
    _cardStack.OpenCardStack(*previous, card.Count, false, true, true, true, false);
}

void ProductDetailsManager::OnMergeButtonClick() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_merge);
    const auto product = _details.CurrentProductRx().Value();
    if (!product || !product->CardModel || product->CardModel->Advancement != CardAdvancement::COMBO) return;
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

void ProductDetailsManager::OnAddScene(const std::string& scene) {
    if (ProductDetailsManagerParts::HidesThePage(scene)) _view.EnableCanvas(false);
}

void ProductDetailsManager::OnRemoveScene(const std::string& scene) {
    if (!ProductDetailsManagerParts::HidesThePage(scene)) return;
    for (const auto& active : _navigation.GetActiveTransitionScenes())
        if (ProductDetailsManagerParts::HidesThePage(active)) return;
    _view.EnableCanvas(true);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ProductDetails
