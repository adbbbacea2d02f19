/*
 * Fills the details panel for one loot item and takes the player back to the list. The service's
 * ShowItemDetailEvent leads to DisplayItem, which sets header, footer, icon, texts and rows by
 * loot type. A quit from the footer runs OnQuit, which asks the service for the inventory again.
 * The panel itself is hidden by the ShowInventoryEvent handler, so both ways depend on Initialize
 * having run.
 */
#include "inventory/screen/InventoryDetailsManager.h"

#include <memory>
#include <string>

#include "inventory/screen/InventoryDetailsUIController.h"
#include "inventory/screen/InventoryService.h"
#include "overlays/layout/LayoutService.h"
#include "shell/localization/LocalizationService.h"

namespace VMR::Core::Scenes::Main::Inventory::Logic {

using namespace Platform;
using DTO::TcgCommon::LootType;
using Services::Layout::LayoutFooterModel;
using Services::Layout::LayoutHeaderCurrency;
using Services::Layout::LayoutHeaderModel;

void InventoryDetailsManager::Initialize() {
    _lifeDisposables.Add(_service.ShowItemDetailEvent().Subscribe([this](const ItemModel& item) { DisplayItem(item); }));
    _lifeDisposables.Add(_service.ShowInventoryEvent().Subscribe([this](const Unit&) { _ui.Show(false); }));
}

void InventoryDetailsManager::Dispose() {
    _lifeDisposables.Dispose();
    _footerDisposables.Dispose();
}

void InventoryDetailsManager::DisplayItem(const ItemModel& item) {
    // Drops the quit handler of an item shown before; without this, two items shown in a row would
    // make one quit run OnQuit twice.
    _footerDisposables.Clear();
    _layout.ShowHeader(std::make_shared<LayoutHeaderModel>(
        _localization.Get("loot/tab/inventory"),
        LayoutHeaderModel::Currencies{LayoutHeaderCurrency::Rir, LayoutHeaderCurrency::StaticStones, LayoutHeaderCurrency::EternalStones,
                                      LayoutHeaderCurrency::Vudoru}));
    _layout.ShowFooter(std::make_shared<LayoutFooterModel>(std::nullopt));
    _footerDisposables.Add(_layout.QuitEvent().Subscribe([this](const Unit&) { OnQuit(); }));
    _ui.Show(true);
    _ui.SetIcon(item.Icon);
    const bool freeMint = item.Type == LootType::FREE_MINT;
    const bool pass = item.Type == LootType::MINT_PASS;
    // A shard has no texts of its own: it shows its count alone.
    _ui.EnableCount(freeMint || item.Type == LootType::CARD_SHARD);
    _ui.EnableCollectionButton(freeMint);
    _ui.EnableMarketplaceButton(pass);
    _ui.EnableNumbering(pass);
    // Set for each type, though the row shows only for a free mint or a shard.
    _ui.SetCount(item.Count);
    if (freeMint) {
        _ui.SetName(_localization.Get("reward/free-mint/name"));
        _ui.SetDescription(_localization.Get("reward/free-mint/description"));
    } else if (pass) {
        // The Ian becomes the middle of both text keys: "gold" gives entity/mint-pass/gold/name.
        const std::string ian = item.MintPass ? item.MintPass->Ian.value_or("") : std::string();
        _ui.SetName(_localization.Get("entity/mint-pass/" + ian + "/name"));
        _ui.SetDescription(_localization.Get("entity/mint-pass/" + ian + "/description"));
        // An item without its pass record is numbered #0.
        _ui.SetNumbering("#" + std::to_string(item.MintPass ? item.MintPass->Numbering : 0));
    } else {
        // The labels keep their last text, so a shard has to blank what the item before it left
        // there.
        _ui.SetName("");
        _ui.SetDescription("");
    }
}

void InventoryDetailsManager::OnQuit() {
    _service.ShowInventory();
    _footerDisposables.Clear();
}

}  // namespace VMR::Core::Scenes::Main::Inventory::Logic
