#include "inventory/screen/BoostersManager.h"

#include <algorithm>

#include "assets/GlobalCardExtrasService.h"
#include "assets/libraries/MaterialsExtrasLibrary.h"
#include "cards/CatalogsService.h"
#include "cards/models/CatalogChest.h"
#include "inventory/screen/BoostersUIController.h"
#include "inventory/screen/ChestRatePopupUIController.h"
#include "inventory/screen/InventoryBoosterWidget.h"
#include "inventory/screen/InventoryService.h"
#include "inventory/screen/RateWidget.h"
#include "overlays/layout/LayoutService.h"
#include "platform/task/Awaiters.h"
#include "shell/localization/LocalizationService.h"
#include "ui/pointer/Swippable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Inventory::Logic {

using namespace Platform;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutFooterTab;
using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;
using Utils::Extensions::CancellationTokenSourceExtensions;

BoostersManager::BoostersManager(UI::BoostersUIController& ui, UI::ChestRatePopupUIController& rates, Service::InventoryService& service,
                                 Services::Layout::LayoutService& layout, Services::Localization::LocalizationService& localization,
                                 Services::Catalogs::CatalogsService& catalogs, Services::Addressables::MaterialsExtrasLibrary& materials,
                                 Services::Addressables::GlobalCardExtrasService& extras)
    : _ui(ui),
      _rates(rates),
      _service(service),
      _layout(layout),
      _localization(localization),
      _catalogs(catalogs),
      _materials(materials),
      _extras(extras) {}

BoostersManager::~BoostersManager() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

void BoostersManager::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    // The queue holds the view by reference: the view outlives the scene's container, which ends the queue.
    _animQueue = std::make_unique<Utils::AsyncQueue<int>>(
        [ui = &_ui](int index, CancellationToken token) { return ui->AnimPanelAsync(index, std::move(token)); });
    if (auto* swipes = _ui.Swippable()) {
        _disposables.Add(swipes->DragEvent().Subscribe([this](const Core::UI::DragEvent& drag) { OnDrag(drag); }));
        _disposables.Add(swipes->SwipeEvent().Subscribe([this](const Vector2& dir) { OnSwipe(dir); }));
    }
    _disposables.Add(_ui.MinEvent().Subscribe([this](const Unit&) { OnMin(); }));
    _disposables.Add(_ui.LessEvent().Subscribe([this](const Unit&) { OnLess(); }));
    _disposables.Add(_ui.MoreEvent().Subscribe([this](const Unit&) { OnMore(); }));
    _disposables.Add(_ui.MaxEvent().Subscribe([this](const Unit&) { OnMax(); }));
    _disposables.Add(_ui.ShopEvent().Subscribe([this](const Unit&) { OnShop(); }));
    _disposables.Add(_ui.InfoEvent().Subscribe([this](const Unit&) { OnInfo(); }));
    _disposables.Add(_selectedIndexRx.Subscribe([this](const int& index) { OnIndexUpdate(index); }));
    _disposables.Add(_service.ItemsRx().Subscribe([this](const Service::InventoryService::Items&) { OnItemsUpdate(); }));
    _disposables.Add(_service.ShowBoostersEvent().Subscribe([this](const std::string& ian) { OnShowBooster(ian); }));
    _disposables.Add(_service.ShowInventoryEvent().Subscribe([this](const Unit&) { OnShowInventory(); }));
    _disposables.Add(_amountRx.Subscribe([this](const int& amount) { _ui.SetCount(amount); }));
}

void BoostersManager::Dispose() {
    _disposables.Dispose();
    _footerDisposables.Dispose();
    if (_animQueue) _animQueue->Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

int BoostersManager::Clamp(int index) const {
    const auto boosters = _service.Boosters();
    const int count = boosters ? static_cast<int>(boosters->size()) : 0;
    if (index < 0) return 0;
    if (index > count - 1) return std::max(count - 1, 0);
    return index;
}

void BoostersManager::SetIndex(int index) { _selectedIndexRx.SetValueAndForceNotify(Clamp(index)); }

std::optional<ItemModel> BoostersManager::SelectedBooster() const {
    const auto boosters = _service.Boosters();
    const int index = _selectedIndexRx.Value();
    if (!boosters || index < 0 || index >= static_cast<int>(boosters->size())) return std::nullopt;
    return (*boosters)[static_cast<size_t>(index)];
}

int BoostersManager::MaxAmount() const {
    const auto booster = SelectedBooster();
    if (!booster) return 0;
    return std::max(std::min(booster->Count, booster->BulkOpenAmoutLimit), 1);
}

void BoostersManager::OnShowBooster(const std::string& ian) {
    _footerDisposables.Clear();
    _layout.ShowHeader(std::make_shared<LayoutHeaderModel>(
        _localization.Get("loot/tab/inventory"),
        LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones, LayoutHeaderCurrency::EternalStones,
                                      LayoutHeaderCurrency::Vudoru}));
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    _footerDisposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    _ui.Show(true);
    int index = 0;
    if (const auto boosters = _service.Boosters()) {
        const auto found = std::find_if(boosters->begin(), boosters->end(),
                                        [&ian](const ItemModel& item) { return item.CardChest && item.CardChest->Ian.value_or("") == ian; });
        if (found != boosters->end()) index = static_cast<int>(found - boosters->begin());
    }
    SetIndex(index);
}

void BoostersManager::OnQuit() {
    _service.ShowInventory();
    _footerDisposables.Clear();
}

void BoostersManager::OnShowInventory() {
    _ui.Show(false);
    _rates.Show(false);
}

void BoostersManager::OnItemsUpdate() {
    const int remembered = _selectedIndexRx.Value();
    const auto boosters = _service.Boosters();
    if (!boosters) return;
    CreateBoosters(*boosters);
    DelayedUpdateIndexAsync(remembered).Forget();
}

Task<> BoostersManager::DelayedUpdateIndexAsync(int index) {
    const CancellationToken token = _lifeToken ? _lifeToken->Token() : CancellationToken();
    co_await DelayFrame(REAPPLY_FRAMES, token);
    // A reload that shrank the list settles on its last chest.
    SetIndex(index);
}

void BoostersManager::CreateBoosters(const std::vector<ItemModel>& boosters) {
    auto widgets = _ui.CreateBoosters(static_cast<int>(boosters.size()));
    for (size_t i = 0; i < widgets.size() && i < boosters.size(); ++i) {
        const ItemModel& item = boosters[i];
        const std::string itemIan = item.CardChest ? item.CardChest->Ian.value_or("") : std::string();
        const auto* chest = _catalogs.GetChest(itemIan);
        if (!chest) _log.Warning("catalogChest is null");
        const std::string ian = chest ? chest->Ian.value_or("") : std::string();
        widgets[i]->SetIcon(item.Icon, item.Count == 0 ? _materials.Greyscale : nullptr);
        widgets[i]->SetCount(item.Count);
        widgets[i]->SetName(_localization.Get("entity/chest/" + ian + "/name"));
    }
}

void BoostersManager::OnIndexUpdate(int index) {
    const auto boosters = _service.Boosters();
    if (!boosters || boosters->empty() || index >= static_cast<int>(boosters->size()) || index < 0) return;
    const ItemModel& item = (*boosters)[static_cast<size_t>(index)];
    _ui.EnableOpenBtn(item.Count > 0);
    _ui.EnableShopBtn(item.Count == 0);
    _ui.EnableAmountContainer(item.Count > 1);
    _amountRx.SetValueAndForceNotify(1);
    if (_animQueue) _animQueue->Enqueue(index);
}

void BoostersManager::OnSwipe(Vector2 dir) {
    const int selected = _selectedIndexRx.Value();
    SetIndex(dir.x == 1.0f ? selected - 1 : selected + 1);
}

void BoostersManager::OnDrag(const Core::UI::DragEvent& drag) {
    if (drag.Phase == Core::UI::DragPhase::End) {
        if (_animQueue) _animQueue->Enqueue(_selectedIndexRx.Value());
        return;
    }
    if (_animQueue) _animQueue->Clear();
    _ui.MovePanels(drag.Step.x);
}

void BoostersManager::OnMin() {
    if (!SelectedBooster()) return;
    _amountRx.SetValue(1);
}

void BoostersManager::OnLess() {
    if (!SelectedBooster()) return;
    _amountRx.SetValue(std::max(_amountRx.Value() - 1, 1));
}

void BoostersManager::OnMore() {
    if (!SelectedBooster()) return;
    _amountRx.SetValue(std::min(_amountRx.Value() + 1, MaxAmount()));
}

void BoostersManager::OnMax() {
    if (!SelectedBooster()) return;
    _amountRx.SetValue(MaxAmount());
}

void BoostersManager::OnInfo() {
    const auto booster = SelectedBooster();
    if (!booster) return;
    const std::string itemIan = booster->CardChest ? booster->CardChest->Ian.value_or("") : std::string();
    const auto* chest = _catalogs.GetChest(itemIan);
    if (!chest) {
        // Nothing to show: no title, description or odds.
        _log.Error("catalogChest is null ! No drop rates to show for the chest " + itemIan);
        return;
    }
    const std::string ian = chest->Ian.value_or("");
    _rates.SetTitle(_localization.Get("entity/chest/" + ian + "/name"));
    _rates.SetDescription(_localization.Get("entity/chest/" + ian + "/description"));
    _rates.SetFoilRate(FOIL_RATE);
    _rates.SetStandardRate(STANDARD_RATE);
    _rates.SetAltRate(ALT_RATE);
    _rates.ClearWidgets();
    if (!chest->CardOdds) {
        _log.Error("catalogChest.RarityOdds is null ! catalogChest.Ian :" + ian);
        return;
    }
    for (const auto& odd : *chest->CardOdds) {
        if (auto* widget = _rates.CreateRateWidget()) {
            widget->SetIcon(_extras.GetRarityCardSprite(odd.Rarity));
            widget->SetPercentage(odd.Odds);
        }
    }
    _rates.Show(true);
}

void BoostersManager::OnShop() { _layout.ShowFooter(std::make_shared<LayoutFooterModel>(LayoutFooterTab::Shop)); }

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
