/*
 * Fetches the player's loot, turns it into item models with icons and draws them as tiles in three
 * groups. A change of filter or wheel starts FetchItemsAsync, which publishes its models through
 * the inventory service; ItemsRx then brings them to OnItemsUpdate, which rebuilds the tiles and
 * their click handlers. A click goes back to the service as a request for a chest or for details,
 * and the list hides when it hears the matching event. Fetches share _fetchToken, so starting one
 * calls off the one before.
 */
#include "inventory/screen/InventoryManager.h"

#include <utility>

#include "assets/AddressablesService.h"
#include "assets/libraries/IconLibrary.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CatalogsService.h"
#include "cards/models/CatalogChest.h"
#include "cards/models/CatalogMintPass.h"
#include "contracts/helpers/StringUtils.h"
#include "inventory/screen/InventoryNetService.h"
#include "inventory/screen/InventoryService.h"
#include "inventory/screen/InventoryUIController.h"
#include "inventory/screen/ItemWidget.h"
#include "inventory/screen/WheelSelectorWidget.h"
#include "overlays/layout/LayoutService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Inventory::Logic {

using namespace Platform;
using DTO::TcgCommon::BlockchainState;
using DTO::TcgCommon::LootType;
using Services::Addressables::IconType;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutFooterTab;
using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

InventoryManager::InventoryManager(UI::InventoryUIController& ui, Service::InventoryService& service, Service::InventoryNetService& net,
                                   Services::Layout::LayoutService& layout, Services::Addressables::AddressablesService& assets,
                                   Services::Catalogs::CatalogsService& catalogs, Services::Addressables::IconLibrary& icons,
                                   Services::Addressables::MaterialsExtrasLibrary& materials)
    : _ui(ui), _service(service), _net(net), _layout(layout), _assets(assets), _catalogs(catalogs), _icons(icons), _materials(materials) {}

// Covers destruction without Dispose. After Dispose the pointer is empty, so the helper has to
// accept that too.
InventoryManager::~InventoryManager() { CancellationTokenSourceExtensions::CancelAndDispose(_fetchToken); }

void InventoryManager::Initialize() {
    _lifeDisposables.Add(_ui.AllFilterEvent().Subscribe([this](const Unit&) { _itemFilterRx.SetValue(std::nullopt); }));
    _lifeDisposables.Add(_ui.ChestFilterEvent().Subscribe([this](const Unit&) { _itemFilterRx.SetValue(LootType::CARD_CHEST); }));
    _lifeDisposables.Add(_ui.PassFilterEvent().Subscribe([this](const Unit&) { _itemFilterRx.SetValue(LootType::MINT_PASS); }));
    _lifeDisposables.Add(_ui.ShopEvent().Subscribe([this](const Unit&) { OnShop(); }));
    // The wheel is optional; without it the state filter stays at option 0, which means none.
    if (auto* wheel = _ui.Wheel()) _lifeDisposables.Add(wheel->SelectOptionEvent().Subscribe([this](const int& option) { OnStateFilterUpdate(option); }));
    // The replay of the current value (no filter) makes the first fetch.
    _lifeDisposables.Add(_itemFilterRx.Subscribe([this](const std::optional<LootType>& type) { OnItemFilterUpdate(type); }));
    _lifeDisposables.Add(_service.ItemsRx().Subscribe([this](const Service::InventoryService::Items& items) { OnItemsUpdate(items.get()); }));
    _lifeDisposables.Add(_service.ShowBoostersEvent().Subscribe([this](const std::string&) { _ui.Show(false); }));
    _lifeDisposables.Add(_service.ShowItemDetailEvent().Subscribe([this](const ItemModel&) { _ui.Show(false); }));
    _lifeDisposables.Add(_service.ShowInventoryEvent().Subscribe([this](const Unit&) { ShowInventory(); }));
    _lifeDisposables.Add(_service.RefreshRequired().Subscribe([this](const Unit&) { Refresh(); }));
    ShowInventory();
}

void InventoryManager::Dispose() {
    _lifeDisposables.Dispose();
    _itemDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_fetchToken);
    _fetchToken.reset();
}

void InventoryManager::ShowInventory() {
    _layout.ShowHeader(std::make_shared<LayoutHeaderModel>(
        std::string(), LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones,
                                                     LayoutHeaderCurrency::EternalStones, LayoutHeaderCurrency::Vudoru}));
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Inventory));
    _ui.Show(true);
}

CancellationToken InventoryManager::RenewFetchToken() {
    // Only the newest token stays live: a fetch started earlier finds its own token cancelled at
    // its next check and stops.
    _fetchToken = CancellationTokenSourceExtensions::Renew(_fetchToken);
    return _fetchToken->Token();
}

void InventoryManager::OnItemFilterUpdate(std::optional<LootType> type) {
    _ui.SetFilters(type);
    const auto* wheel = _ui.Wheel();
    // A change of type keeps the state chosen on the wheel, just as OnStateFilterUpdate keeps the
    // type.
    const auto state = GetStateFromIndex(wheel ? wheel->GetSelectedOption() : 0);
    FetchItemsAsync(type, state, RenewFetchToken()).Forget();
}

void InventoryManager::OnStateFilterUpdate(int option) {
    const auto state = GetStateFromIndex(option);
    FetchItemsAsync(_itemFilterRx.Value(), state, RenewFetchToken()).Forget();
}

// Option 0 means no filter. Index 3 and any other value outside 0 to 2, even a negative one, end
// up as NOT_MINTABLE.
std::optional<BlockchainState> InventoryManager::GetStateFromIndex(int index) {
    switch (index) {
        case 0:
            return std::nullopt;
        case 1:
            return BlockchainState::MINTED;
        case 2:
            return BlockchainState::MINTABLE;
        default:
            return BlockchainState::NOT_MINTABLE;
    }
}

std::string InventoryManager::IconKeyOf(const DTO::TcgApi::FLootItem& item) const {
    switch (item.Type) {
        case LootType::CARD_CHEST: {
            const std::string ian = item.CardChest ? item.CardChest->Ian.value_or("") : std::string();
            const auto* chest = _catalogs.GetChest(ian);
            // The empty key returned here leaves the item without a sprite; FetchItemsAsync
            // repeats the lookup and sets UnknownChest.
            if (!chest) {
                _log.Warning("catalogChest is null: the chest '" + ian + "' is not in the catalogue and shows as an unknown chest");
                return {};
            }
            // The suffix is added before sanitising, so it goes through the same rules as the
            // name: a chest named Fire is passed in as "Fire-transparency".
            return Utils::StringUtils::SanitizeEnum(chest->Name.value_or("") + "-transparency", true);
        }
        case LootType::MINT_PASS: {
            // MintPass is tested first, so a loot item without its pass record gives no key
            // instead of a null access.
            const auto* pass = item.MintPass ? _catalogs.GetMintPass(item.MintPass->Ian.value_or("")) : nullptr;
            return pass ? Utils::StringUtils::SanitizeEnum(pass->Name.value_or(""), true) : std::string();
        }
        case LootType::FREE_MINT:
            return "pass-mint-free";
        default:
            return {};
    }
}

// Runs in four steps: request, icon loads, models, publishing. It returns quietly on a failed
// response or on a cancel seen right after the request, but throws on a cancel seen after the
// icons, which also ends a RefreshAsync that awaits it.
Task<> InventoryManager::FetchItemsAsync(std::optional<LootType> type, std::optional<BlockchainState> state, CancellationToken token) {
    std::optional<std::vector<LootType>> types;
    if (type) types = std::vector<LootType>{*type};
    auto response = co_await _net.GetUserLootItems(state, token, std::nullopt, std::move(types));
    if (!response.IsSuccess() || token.IsCancellationRequested()) co_return;
    std::vector<DTO::TcgApi::FLootItem> items;
    // A successful answer without data counts as an empty list, so the old tiles go and the empty
    // panel shows.
    if (const auto& data = response.Data(); data && data->Items) items = *data->Items;

    // Every icon starts loading before the first is awaited.
    std::vector<Task<std::shared_ptr<Sprite>>> icons;
    icons.reserve(items.size());
    for (const auto& item : items) {
        const std::string key = IconKeyOf(item);
        if (key.empty()) {
            // A finished task holding null keeps the place, so that icons[i] and sprites[i] still
            // belong to items[i].
            icons.push_back(Task<std::shared_ptr<Sprite>>::FromResult(std::shared_ptr<Sprite>()));
        } else {
            icons.push_back(_assets.GetSingleAsync<Sprite>(key, true));
        }
    }
    std::vector<std::shared_ptr<Sprite>> sprites;
    sprites.reserve(items.size());
    for (auto& icon : icons) sprites.push_back(co_await icon);
    // A newer fetch may have begun while the icons were loading; this older result must not
    // replace the newer one.
    if (token.IsCancellationRequested()) throw OperationCanceledException();

    std::vector<ItemModel> models;
    models.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& item = items[i];
        ItemModel model;
        model.Icon = sprites[i];
        model.Type = item.Type;
        model.Count = item.Count;
        model.BlockchainSate = item.BlockchainSate;
        model.IsMinted = item.IsMinted;
        model.IsMintable = item.IsMintable;
        model.CardChest = item.CardChest;
        model.MintPass = item.MintPass;
        // A chest the catalogue lacks opens at most what is owned.
        const auto* chest = item.CardChest ? _catalogs.GetChest(item.CardChest->Ian.value_or("")) : nullptr;
        // With a catalogue limit of 10 and 3 owned the limit is 10; without a catalogue entry it
        // is 3.
        model.BulkOpenAmoutLimit = chest ? chest->BulkOpenAmountLimit : item.Count;
        model.UnknownChest = item.Type == LootType::CARD_CHEST && !chest;
        models.push_back(std::move(model));
    }
    _service.SetItems(std::move(models));
}

void InventoryManager::Refresh() { RefreshAsync(RenewFetchToken()).Forget(); }

Task<> InventoryManager::RefreshAsync(CancellationToken token) {
    co_await FetchItemsAsync(std::nullopt, std::nullopt, token);
    // Also reached when the fetch returned early; the tiles are then redrawn from the items the
    // service already holds.
    OnItemsUpdate(_service.CurrentItems().get());
}

void InventoryManager::OnItemsUpdate(const std::vector<ItemModel>* items) {
    // Null means there is no list at all and does not show the empty panel; only a list without
    // entries does.
    _ui.EnableEmptyContainer(items && items->empty());
    // Each banner depends on its own group: with two MINTED items and no others, only the eternal
    // banner is on.
    auto any = [items](BlockchainState state) {
        if (!items) return false;
        for (const auto& item : *items)
            if (item.BlockchainSate == state) return true;
        return false;
    };
    _ui.EnableStaticBanner(any(BlockchainState::NOT_MINTABLE));
    _ui.EnableFlexBanner(any(BlockchainState::MINTABLE));
    _ui.EnableEternalBanner(any(BlockchainState::MINTED));
    // The click handlers go before the widgets they listen to. Both are cleared ahead of the early
    // return, so an empty list leaves no old tiles behind.
    _itemDisposables.Clear();
    _ui.ClearItems();
    if (!items || items->empty()) return;
    for (const auto& item : *items) {
        UI::ItemWidget* widget = _ui.CreateItem(item.BlockchainSate);
        if (!widget) continue;
        // An entry with a count of 0 still gets a tile, drawn in grey.
        widget->SetIcon(item.Icon, item.Count == 0 ? _materials.Greyscale : nullptr);
        widget->SetCount(item.Count);
        widget->ShowUnknown(item.UnknownChest);
        widget->ShowShard(item.Type == LootType::CARD_SHARD);
        // Any state other than NOT_MINTABLE and MINTABLE takes the eternal icon.
        const IconType state = item.BlockchainSate == BlockchainState::NOT_MINTABLE ? IconType::Static
                               : item.BlockchainSate == BlockchainState::MINTABLE   ? IconType::Flex
                                                                                    : IconType::Eternal;
        widget->SetState(_icons.GetIconSprite(state));
        if (item.Type == LootType::CARD_CHEST) {
            const std::string ian = item.CardChest ? item.CardChest->Ian.value_or("") : std::string();
            _itemDisposables.Add(widget->ClickEvent().Subscribe([this, ian](const Unit&) { _service.ShowBooster(ian); }));
        } else {
            // The handler keeps its own copy of the item, because the list behind items may be
            // replaced before the click. ShowDetails gets the address of that copy, which lasts
            // only as long as the handler.
            _itemDisposables.Add(widget->ClickEvent().Subscribe([this, item](const Unit&) { _service.ShowDetails(&item); }));
        }
    }
}

void InventoryManager::OnShop() { _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Shop)); }

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
