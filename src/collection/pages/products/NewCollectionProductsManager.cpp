/*
 * Drives the products screen, from opening a set to leaving it. Initialize connects the view's
 * clicks, the products service, the navigation and the filters; a change of filters asks the
 * products service for a refresh, and its refetch event leads to FetchCards. The fetched stacks
 * are turned into cards, stored in the products service, and come back through ProductsRx to fill
 * the grid. The service thus holds the list, and the manager paints whatever it publishes. A fetch
 * token ties each request to the latest one and to the life of the screen.
 */
#include "collection/pages/products/NewCollectionProductsManager.h"

#include <string>
#include <utility>
#include <vector>

#include "cards/CardModel.h"
#include "cards/CollectionNetService.h"
#include "cards/NetCardService.h"
#include "cards/filters/NewCollectionFiltersModel.h"
#include "collection/operations/NewCollectionMergeService.h"
#include "collection/pages/NewCollectionSetModel.h"
#include "collection/pages/ProductCardModel.h"
#include "collection/pages/ProductDetailsService.h"
#include "collection/pages/products/NewCollectionProductPoolContainer.h"
#include "collection/pages/products/NewCollectionProductsController.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionConsultationService.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "collection/shell/NewCollectionProductsService.h"
#include "collection/shell/NewCollectionRollingMenuService.h"
#include "collection/shell/filters/NewCollectionFiltersService.h"
#include "collection/shell/ui/NewCollectionGeneralRollingMenuUIController.h"
#include "overlays/audio/AudioService.h"
#include "overlays/layout/LayoutFooterModel.h"
#include "overlays/layout/LayoutHeaderModel.h"
#include "overlays/layout/LayoutService.h"
#include "shop/NewShopService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products {

using namespace Platform;
using ProductsSources = Utils::Extensions::CancellationTokenSourceExtensions;
using C = NewCollectionConsts;
using Filters::FilterRelatedFeature;
using Filters::MainFiltersPreset;

namespace ProductsManagerParts {

// A tile's own record: the list's card is shared, the flags are the tile's to change.
std::shared_ptr<ProductCardModel> TileOf(const ProductCardModel& product) {
    // Copied field by field, so a field added to ProductCardModel reaches the tiles only if it is
    // added here too. CardModel is a shared pointer: the tile gets its own flags and the same
    // card.
    auto tile = std::make_shared<ProductCardModel>();
    tile->CardModel = product.CardModel;
    tile->CanClaimGold = product.CanClaimGold;
    tile->CanAwaken = product.CanAwaken;
    tile->CanMerge = product.CanMerge;
    tile->InShop = product.InShop;
    tile->MergeData = product.MergeData;
    tile->ReagentIans = product.ReagentIans;
    tile->WhereToObtain = product.WhereToObtain;
    return tile;
}

// Names the two scenes that cover this one. OnAddScene and OnRemoveScene both ask here, so that
// what hides the canvas is also what brings it back.
bool HidesTheScreen(std::string_view sceneName) {
    return sceneName == C::NEW_COLLECTION_MERGE_SCENE || sceneName == C::NEW_COLLECTION_ITEM_DETAILS_SCENE;
}

}  // namespace ProductsManagerParts

NewCollectionProductsManager::NewCollectionProductsManager(
    NewCollectionProductsController& view, UI::NewCollectionGeneralRollingMenuUIController& rollingMenuView,
    NewCollectionProductsService& products, NewCollectionConsultationService& consultation, NewCollectionNavigationService& navigation,
    NewCollectionRollingMenuService& rollingMenu, Filters::NewCollectionFiltersService& filters, ProductDetailsService& productDetails,
    Merge::Service::NewCollectionMergeService& merge, Services::Shop::NewShopService& shop, Services::Audio::AudioService& audio,
    Services::Layout::LayoutService& layout, Services::Cards::CollectionNetService& collectionNet, Services::Cards::NetCardService& netCards)
    : _view(view), _rollingMenuView(rollingMenuView), _products(products), _consultation(consultation), _navigation(navigation),
      _rollingMenu(rollingMenu), _filters(filters), _productDetails(productDetails), _merge(merge), _shop(shop), _audio(audio),
      _layout(layout), _collectionNet(collectionNet), _netCards(netCards) {}

// Covers a manager destroyed without an explicit Dispose. After an explicit one the clean-up runs
// a second time, so Dispose has to stand being repeated.
NewCollectionProductsManager::~NewCollectionProductsManager() { Dispose(); }

// The order matters: the listeners for products and refetches are in place before the filter
// subscription, whose immediate first value asks for a refresh. Subscribed later, they could miss
// that first request and leave the grid without a fetch.
void NewCollectionProductsManager::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _disposables.Add(_view.ToggleFilterEvent().Subscribe([this](const Unit&) { OnOpenFilter(); }));
    _disposables.Add(_view.OpenMissionEvent().Subscribe([this](const Unit&) { OpenSetMissions(); }));
    // A view without a pool still gets its set, header and filters; it has no tiles to click.
    if (auto* pooler = _view.Pooler()) {
        _disposables.Add(pooler->ClickEvent().Subscribe([this](const CardPtr& card) { OnClickOnProduct(card); }));
        _disposables.Add(pooler->ClickLoreEvent().Subscribe([this](const CardPtr& card) { OnClickOnLoreTag(card); }));
        _disposables.Add(pooler->ClickCraftEvent().Subscribe([this](const ProductPtr& product) { OnClickOnCraftTag(product); }));
        _disposables.Add(pooler->ClickMergeEvent().Subscribe([this](const ProductPtr& product) { OnClickOnMergeTag(product); }));
        _disposables.Add(pooler->ClickShopEvent().Subscribe([this](const Unit&) { OnClickOnShopTag(); }));
    }
    _disposables.Add(_products.ProductsRx().Subscribe([this](const Products& models) { OnProductsUpdate(models); }));
    _disposables.Add(_products.RefetchCardsEvent().Subscribe([this](const Unit&) { FetchCards(); }));
    // The box is painted from the set already in hand, without waiting for the cards.
    PaintSet();
    _disposables.Add(_navigation.AddEvent().Subscribe([this](const std::string& scene) { OnAddScene(scene); }));
    _disposables.Add(_navigation.RemoveEvent().Subscribe([this](const std::string& scene) { OnRemoveScene(scene); }));
    _rollingMenu.BindRollingMenuUIController(&_rollingMenuView);
    _rollingMenuView.EnableShred(true);
    // Its current value comes at once: the first fetch starts here.
    _disposables.Add(_filters.GetFiltersOf(FilterRelatedFeature::PRODUCT_LIST).Subscribe([this](const auto&) { _products.RefreshCards(); }));
    // Nothing consulted gives false for both flags, which selects the ordinary product-list
    // filters.
    const auto& consulted = _consultation.CurrentCardSet;
    ChangeFiltersDependingOnSet(consulted && consulted->IsPrestige, consulted && consulted->IsCollab);
    _filters.RefreshUIWithFilters(_filters.CurrentFilters());
    using enum Services::Layout::LayoutHeaderCurrency;
    // With no current set the header is still shown, with an empty title.
    const auto& set = _products.CurrentSet();
    _layout.ShowHeader(std::make_shared<const Services::Layout::LayoutHeaderModel>(
        set ? set->Title : std::string(), Services::Layout::LayoutHeaderModel::Currencies{Rir, StaticStones, EternalStones, Vudoru}));
    _layout.ShowFooter(std::make_shared<Services::Layout::LayoutFooterModel>(std::nullopt));
    _disposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnBack(); }));
}

// Subscriptions go first, so that no event can start another fetch once the tokens are cancelled.
// Cancelling the fetch token then tells a suspended FetchCardsAsync to leave the view alone when
// it resumes.
void NewCollectionProductsManager::Dispose() {
    _disposables.Dispose();
    ProductsSources::CancelAndDispose(_lifeToken);
    ProductsSources::CancelAndDispose(_fetchToken);
}

// Prestige sets swap the counters and the missions for a title and a shorter box. The counters are
// still written for them, into a container that is hidden.
void NewCollectionProductsManager::PaintSet() {
    const auto& set = _products.CurrentSet();
    // Without a set the view keeps the state it was built with.
    if (!set) return;
    _view.EnableFlags(!set->IsPrestige);
    _view.EnableMissions(!set->IsPrestige);
    _view.SetBoxSprite(set->BoxSprite);
    _view.SetBoxPosition(set->IsPrestige);
    _view.ShowPrestigeTitle(set->IsPrestige);
    _view.SetFoil(set->FoilCount, set->FoilMaxCount);
    _view.SetCards(set->CardsCount, set->CardsMaxCount);
    _view.SetGrade(set->GradeCount, set->GradeMaxCount);
    // One claimable reward of any of the three kinds lights the mark. A flag with no value counts
    // as not claimable.
    _view.SetNotification(set->IsFoilClaimable.value_or(false) || set->IsCardClaimable.value_or(false) ||
                          set->IsMaxGradeClaimable.value_or(false));
}

void NewCollectionProductsManager::OnOpenFilter() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_filters);
    _filters.Open();
}

// Null means "loading" to OnProductsUpdate, unlike an empty list, which means that no card was
// found. The list is dropped before the missions scene is pushed.
void NewCollectionProductsManager::OpenSetMissions() {
    _products.SetProducts(nullptr);
    _navigation.PushAsync(std::string(C::NEW_COLLECTION_MISSIONS_SCENE)).Forget();
}

// Opens the design on its overview tab; the lore tag takes the same path to the lore tab. A card
// without an IAN is passed on with an empty string.
void NewCollectionProductsManager::OnClickOnProduct(const CardPtr& model) {
    if (!model) return;
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_open_card);
    _productDetails.Open(model->IAN.value_or(""), ItemNavTab::Overview);
}

void NewCollectionProductsManager::OnClickOnLoreTag(const CardPtr& model) {
    if (!model) return;
    _audio.PlaySound(Services::Audio::AudioCollectionSounds::sfx_collection_open_lore);
    _productDetails.Open(model->IAN.value_or(""), ItemNavTab::Lore);
}

// Reacts to ALTERNATIVE cards alone, and does so before the sound, so a tag on another kind of
// card stays silent. The design page is also told that it was reached through the craft shortcut.
void NewCollectionProductsManager::OnClickOnCraftTag(const ProductPtr& product) {
    if (!product || !product->CardModel || product->CardModel->Advancement != DTO::TcgCommon::CardAdvancement::ALTERNATIVE) return;
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click);
    _productDetails.Open(product->CardModel->IAN.value_or(""), ItemNavTab::Overview);
    _productDetails.SetOpenedFromCraftShortcut(true);
}

// Reacts to COMBO cards alone and chooses which kind of copy the merge opens on. The first merge
// record gives the starting choice, and the filters can then raise either flag but not lower it.
// If that record is minted and not foil while the list is filtered to FOIL alone, the merge opens
// with isEternal and isFoil both true.
void NewCollectionProductsManager::OnClickOnMergeTag(const ProductPtr& product) {
    if (!product || !product->CardModel || product->CardModel->Advancement != DTO::TcgCommon::CardAdvancement::COMBO) return;
    bool isEternal = false;
    bool isFoil = false;
    // With no merge records both flags stay false unless a filter raises them.
    if (!product->MergeData.empty()) {
        isEternal = product->MergeData.front().BlockchainState == DTO::TcgCommon::BlockchainState::MINTED;
        isFoil = product->MergeData.front().Foil;
    }
    // A list filtered down to one nature or one quality shows only such copies.
    if (const auto current = _filters.CurrentFilters()) {
        // The filter must hold exactly one value: with two natures chosen the list may show both,
        // so the record's own answer stands.
        if (current->Natures.size() == 1 && current->Natures.front() == Filters::NatureType::NFT) isEternal = true;
        if (current->Qualities.size() == 1 && current->Qualities.front() == Filters::QualityType::FOIL) isFoil = true;
    }
    _merge.OpenMerge(product->CardModel, isEternal, isFoil);
}

void NewCollectionProductsManager::OnClickOnShopTag() { _shop.OpenShop(); }

// The token goes to the fetch by value. A later call replaces _fetchToken, but the earlier fetch
// keeps checking the token it started with, which is how its late answer is told apart from the
// current one.
void NewCollectionProductsManager::FetchCards() {
    _fetchToken = ProductsSources::Renew(_fetchToken);
    FetchCardsAsync(_filters.CurrentFilters(), _fetchToken->Token()).Forget();
}

// Runs under the fetch token, which the screen's end cancels: past a cancellation the view may be gone.
Task<> NewCollectionProductsManager::FetchCardsAsync(std::shared_ptr<const Filters::NewCollectionFiltersModel> filter,
                                                     CancellationToken token) {
    _view.EnableLoading(true);
    // The current filters are shared and const, so the set is written into a copy and does not
    // leak into the user's choice. With no filters a default model carries the set alone.
    auto copy = filter ? std::make_shared<Filters::NewCollectionFiltersModel>(*filter) : std::make_shared<Filters::NewCollectionFiltersModel>();
    if (const auto& set = _products.CurrentSet()) copy->SetData = set->SetData;
    auto response = co_await _collectionNet.GetCardBattleStackAsync(copy.get(), true, token, 0);
    // Leaves without touching the spinner, since the view may be gone or a newer fetch may be
    // showing it.
    if (token.IsCancellationRequested()) co_return;
    // A failed request takes the spinner down and publishes nothing, so the list held by the
    // products service stays as it was.
    if (!response.IsSuccess()) {
        _view.EnableLoading(false);
        co_return;
    }
    // A successful answer without data becomes an empty list, which ends in the no-cards message
    // rather than in an error.
    auto stacks = response.Data().value_or(std::vector<DTO::TcgApi::FCardBattleStackPreview>{});
    // Each card stays with its own stack: one that converts to nothing is left out, not paired with
    // its neighbour's flags.
    auto made = std::make_shared<std::vector<ProductCardModel>>();
    made->reserve(stacks.size());
    int leftOut = 0;
    // Conversions run in groups of MAP_BATCH, each awaited before the next begins. With 23 stacks
    // the groups are 0 to 9, 10 to 19 and 20 to 22; std::min cuts the last one short.
    for (size_t start = 0; start < stacks.size(); start += MAP_BATCH) {
        const size_t end = std::min(stacks.size(), start + static_cast<size_t>(MAP_BATCH));
        std::vector<Task<CardPtr>> batch;
        batch.reserve(end - start);
        for (size_t i = start; i < end; ++i) {
            // A copy, because it is moved into the conversion while stacks[i] is read again below
            // for its flags.
            auto record = stacks[i];
            batch.push_back(_netCards.MapAsync(std::move(record), token));
        }
        auto converted = co_await WhenAll(std::move(batch));
        // Checked after each group, so a cancelled fetch stops here and publishes no partial list.
        if (token.IsCancellationRequested()) co_return;
        for (size_t i = start; i < end; ++i) {
            // Results are matched to stacks by position: for i = 12 in the group starting at 10,
            // the card is converted[2]. Skipping a null card therefore shifts nothing for the ones
            // after it.
            CardPtr card = std::move(converted[i - start]);
            if (!card) {
                ++leftOut;
                continue;
            }
            const auto& stack = stacks[i];
            ProductCardModel product;
            product.CardModel = card;
            product.CanClaimGold = stack.CanClaimGold;
            product.CanAwaken = stack.CanAwaken;
            product.CanMerge = stack.CanMerge;
            product.MergeData = stack.MergeData.value_or(std::vector<DTO::TcgApi::FCardBattleStackCraftData>{});
            product.ReagentIans = stack.ReagentIans.value_or(std::vector<std::string>{});
            // A stack may come without its card record; it then counts as not in the shop.
            product.InShop = stack.Card && stack.Card->InShop;
            if (card->WhereToObtain) product.WhereToObtain = *card->WhereToObtain;
            made->push_back(std::move(product));
        }
    }
    if (leftOut > 0) _log.Warning(std::to_string(leftOut) + " card stack(s) of the set match no catalogue card and are left out");
    // OnProductsUpdate does not lower the spinner for a real list, so the next line has to do it.
    _products.SetProducts(std::move(made));
    _view.EnableLoading(false);
}

// Keeps three states apart: null shows the spinner and hides the no-cards message, an empty list
// shows that message, and a filled one shows the tiles. On null the pool is not refilled, so the
// tiles it holds are left as they are.
void NewCollectionProductsManager::OnProductsUpdate(const Products& models) {
    if (!models) {
        _view.EnableLoading(true);
        _view.ShowNoCardsFound(false);
        return;
    }
    if (auto* pooler = _view.Pooler()) {
        std::vector<ProductPtr> tiles;
        tiles.reserve(models->size());
        // New tile records are made at each update, so changes made to a tile do not reach the
        // published list.
        for (const auto& product : *models) tiles.push_back(ProductsManagerParts::TileOf(product));
        pooler->Fill(tiles);
    }
    _view.ShowNoCardsFound(models->empty());
}

void NewCollectionProductsManager::OnAddScene(const std::string& sceneName) {
    if (ProductsManagerParts::HidesTheScreen(sceneName)) _view.EnableCanvas(false);
}

// The canvas comes back when no covering scene is left among the active ones. If the merge closes
// while the item details are still listed, the screen stays hidden until those close too.
void NewCollectionProductsManager::OnRemoveScene(const std::string& sceneName) {
    if (!ProductsManagerParts::HidesTheScreen(sceneName)) return;
    const auto active = _navigation.GetActiveTransitionScenes();
    for (const auto& scene : active)
        if (ProductsManagerParts::HidesTheScreen(scene)) return;
    _view.EnableCanvas(true);
}

void NewCollectionProductsManager::OnBack() {
    _audio.PlaySound(Services::Audio::AudioUiSounds::sfx_ui_click_return);
    _products.CloseSerie();
}

// Collab is tested first, so a set that is both collab and prestige gets the collab filters.
void NewCollectionProductsManager::ChangeFiltersDependingOnSet(bool isPrestige, bool isCollab) {
    if (isCollab)
        _filters.ChangeMainFiltersShowState(MainFiltersPreset::COLLAB_PRODUCT_LIST);
    else if (isPrestige)
        _filters.ChangeMainFiltersShowState(MainFiltersPreset::PRESTIGE_PRODUCT_LIST);
    else
        _filters.ChangeMainFiltersShowState(MainFiltersPreset::PRODUCT_LIST);
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::Products
