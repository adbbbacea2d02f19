/*
 * Holds the list of designs the page moves through, the current one, and the signals sent to other
 * pages. Opening records what to show and pushes the scene; refreshing, or stepping by an offset,
 * finds an entry and publishes it through the current-product value. Entries are looked up by IAN,
 * so a refresh stores the IAN along with the published product. The list holds the service's own
 * copies, whose counts an awakening edits in place.
 */
#include "collection/pages/ProductDetailsService.h"

#include "cards/CardModel.h"
#include "collection/shell/NewCollectionConsts.h"
#include "collection/shell/NewCollectionNavigationService.h"
#include "craft/AwakeCardInfo.h"
#include "craft/CraftService.h"
#include "shop/NewShopService.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::NewCollection {

namespace {
constexpr std::string_view PRODUCT_DETAILS_SERVICE_LOG = "ProductDetailsService";
}

// The callback captures this, so the subscription must not outlive the service; it ends here even
// if Dispose was not called.
ProductDetailsService::~ProductDetailsService() { _awakeSubscription.Dispose(); }

void ProductDetailsService::Initialize() {
    if (_craft)
        _awakeSubscription = _craft->AwakeCardEvent().Subscribe([this](const Services::Craft::AwakeCardInfo& info) { OnAwakeCard(info); });
}

void ProductDetailsService::Dispose() { _awakeSubscription.Dispose(); }

void ProductDetailsService::PushPage() {
    if (_navigation) _navigation->PushAsync(std::string(NewCollectionConsts::NEW_COLLECTION_PRODUCT_DETAILS_SCENE)).Forget();
}

void ProductDetailsService::Open(const std::string& ian, ItemNavTab tab) {
    _currentProductIAN = ian;
    _defaultTab = tab;
    PushPage();
}

void ProductDetailsService::Open(const Services::Cards::CardModel& model) {
    auto found = Find(model.IAN.value_or(""));
    // An unknown design leaves the solo product, the tab and the navigation as they were.
    if (!found) return;
    _soloProduct = std::move(found);
    _defaultTab = ItemNavTab::Overview;
    PushPage();
}

void ProductDetailsService::NavigateToCardStack(const std::string& ian, ItemNavTab tab) {
    Open(ian, tab);
    _openedFromCraftShortcut = true;
}

void ProductDetailsService::Close() {
    _soloProduct.reset();
    if (_navigation) _navigation->Back();
}

void ProductDetailsService::NavigateToShop() {
    if (_shop) _shop->OpenShop();
}

ProductDetailsService::Product ProductDetailsService::Find(const std::string& ian) const {
    for (const auto& product : _allProducts)
        if (product && product->CardModel && product->CardModel->IAN.value_or("") == ian) return product;
    return nullptr;
}

// Searched anew on each call, because the list can be replaced while the current IAN stays; -1
// when no entry matches.
int ProductDetailsService::CurrentProductIndex() const {
    for (size_t i = 0; i < _allProducts.size(); ++i) {
        const auto& card = _allProducts[i]->CardModel;
        if (card && card->IAN.value_or("") == _currentProductIAN) return static_cast<int>(i);
    }
    return -1;
}

void ProductDetailsService::MakeCurrent(const Product& product) {
    _currentProductIAN = product->CardModel->IAN.value_or("");
    _currentProductRx->SetValue(product);
}

void ProductDetailsService::RefreshItem(const std::string& ian) {
    auto found = Find(ian);
    if (!found) {
        Utils::Logging::Log::Error("[ProductDetailsService:RefreshItem] No card founs with " + ian + " to refresh.", PRODUCT_DETAILS_SERVICE_LOG);
        return;
    }
    MakeCurrent(found);
}

void ProductDetailsService::RefreshItem(const Product& card) {
    if (!card || !card->CardModel) {
        Utils::Logging::Log::Error("Product Details Refresh Item, given card is null or invalid", PRODUCT_DETAILS_SERVICE_LOG);
        return;
    }
    MakeCurrent(card);
}

void ProductDetailsService::ApplyIndexOffset(int offset) {
    const int count = ProductCount();
    // An empty list has no place to move to.
    if (count == 0) return;
    // Wraps at both ends. With 5 designs and index 0 current, an offset of -1 gives 4. An offset
    // of -12 gives -7 % 5 = -2, since % keeps the sign in C++, and the second + count turns that
    // into 3.
    const int index = ((offset + CurrentProductIndex() + count) % count + count) % count;
    RefreshItem(_allProducts[static_cast<size_t>(index)]);
}

void ProductDetailsService::SetAllProducts(const std::vector<ProductCardModel>& list) {
    std::vector<Product> copies;
    copies.reserve(list.size());
    // Copying an entry clones its card, so count changes made here later do not reach the caller's
    // list.
    for (const auto& entry : list) copies.push_back(std::make_shared<ProductCardModel>(entry));
    _allProducts = std::move(copies);
}

void ProductDetailsService::AllProductsUpdateOne(const ProductCardModel& model) {
    if (!model.CardModel) return;
    const std::string ian = model.CardModel->IAN.value_or("");
    for (auto& product : _allProducts) {
        if (product->CardModel && product->CardModel->IAN.value_or("") == ian) {
            // Puts a fresh copy in the slot instead of writing to the old entry. Whoever holds the
            // old pointer, the current-product value included, keeps the former data until
            // RefreshItem publishes the new one.
            product = std::make_shared<ProductCardModel>(model);
            return;
        }
    }
}

void ProductDetailsService::RefreshAfterShred() {
    // Raised before the event, so a subscriber that reloads at once already finds it set.
    ShouldRefreshCurrentProduct = true;
    _onRefresh.OnNext(Platform::Unit{});
}

void ProductDetailsService::OnAwakeCard(const Services::Craft::AwakeCardInfo& info) {
    // Set even when the info is invalid or a design is not in the list, so the next load still
    // goes to the server when the counts below are left alone.
    ShouldRefreshCurrentProduct = true;
    if (!info.IsValid()) return;
    auto destroyed = Find(info.destroyedCard->IAN.value_or(""));
    auto created = Find(info.createdCard->IAN.value_or(""));
    // Both entries must be found before either count changes, so a copy moves from one design to
    // the other or nothing moves. Counts of 3 and 0 become 2 and 1.
    if (!destroyed || !created) return;
    destroyed->CardModel->Count -= 1;
    created->CardModel->Count += 1;
    _currentProductRx->SetValue(created);
    _currentProductIAN = created->CardModel->IAN.value_or("");
}

bool ProductDetailsService::GetOpenedFromCraftShortcut(bool consume) {
    const bool value = _openedFromCraftShortcut;
    // Without consume the flag stays up for a later reader.
    if (consume) _openedFromCraftShortcut = false;
    return value;
}

}  // namespace VMR::Core::Scenes::Main::NewCollection
