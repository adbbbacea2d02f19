/*
 * Presents a held promotion pack in the popup and answers the popup's two events. Initialize
 * subscribes to the events and, if a pack is held, starts DisplayPromoPackAsync without waiting
 * for it. That task sets the texts, makes the tiles, awaits the reward models, fills the tiles and
 * the card, and at the end clears the pack and opens the popup. Dispose ends the subscriptions and
 * cancels the task through the shared token.
 */
#include "dashboard/PromoPackManager.h"

#include <string>

#include "account/PromoService.h"
#include "cards/CardModel.h"
#include "cards/DisplayCardsService.h"
#include "cards/display/NewCardUIDisplayer.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "dashboard/PromoPopupUIController.h"
#include "platform/engine/GameObject.h"
#include "shell/localization/LocalizationService.h"
#include "shop/NewShopService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Dashboard {

using namespace Platform;
using Utils::Extensions::CancellationTokenSourceExtensions;

PromoPackManager::PromoPackManager(Services::Promo::PromoService& promo, UI::PromoPopupUIController& ui,
                                   Services::Localization::LocalizationService& localization, Services::Cards::RewardDisplayService& display,
                                   DiContainer& container)
    : _promo(promo), _ui(ui), _localization(localization), _display(display), _container(container) {}

// Cancels a display still running when the manager is destroyed without Dispose.
PromoPackManager::~PromoPackManager() { CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken); }

void PromoPackManager::Initialize() {
    _lifeToken = std::make_unique<CancellationTokenSource>();
    _lifeDisposables.Add(_ui.CloseEvent().Subscribe([this](const Unit&) { OnClose(); }));
    _lifeDisposables.Add(_ui.ShopEvent().Subscribe([this](const Unit&) { OnShop(); }));
    // A pack announced while the dashboard is open waits for its next start.
    if (_promo.PromoPack) DisplayPromoPackAsync(*_promo.PromoPack, _lifeToken->Token()).Forget();
}

void PromoPackManager::Dispose() {
    _lifeDisposables.Dispose();
    CancellationTokenSourceExtensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

void PromoPackManager::OnClose() { _ui.Show(false); }

// The shop is looked up at the click, so without a shop service the click does nothing. The popup
// is not closed here.
void PromoPackManager::OnShop() {
    if (auto* shop = _container.TryResolve<Services::Shop::NewShopService>()) shop->OpenShop(DTO::TcgApi::EShopSection::LIMITED_OFFER);
}

// The item is taken by value because the task goes on after Initialize has returned; the copy
// keeps the rewards alive across the await.
Task<> PromoPackManager::DisplayPromoPackAsync(Services::Catalogs::Models::CatalogShopItem item, CancellationToken token) {
    const std::string sku = item.Sku.value_or("");
    // A sku of "pack_a" reads the key "entity/shop/item/pack_a/name".
    _ui.SetTitle(_localization.Get("entity/shop/item/" + sku + "/name"));
    _ui.SetDescription(_localization.Get("entity/shop/item/" + sku + "/description"));
    // Without rewards there is nothing to present: the pack stays held for a later start.
    if (!item.Rewards || item.Rewards->empty()) co_return;
    auto tiles = _ui.CreateRewards(static_cast<int>(item.Rewards->size()));
    auto build = _display.CreateRewardsAsync(*item.Rewards, token);
    const auto models = co_await build;
    // Dispose may have run during the await. Leaving here keeps the pack held and the popup
    // unopened.
    if (token.IsCancellationRequested()) co_return;
    auto* card = _ui.GetParts().CardDisplayer.Get();
    Services::Cards::NewRewardModelPtr firstCard;
    // The large card shows the first specific-card reward that has card data, which need not be
    // the first reward. When there is none, the card displayer is hidden.
    for (const auto& model : models) {
        if (model && model->Type == DTO::TcgCommon::RewardType::SPECIFIC_CARDS && model->CardRewardData && !model->CardRewardData->empty()) {
            firstCard = model;
            break;
        }
    }
    if (firstCard && card) {
        if (auto* cards = _container.TryResolve<Services::Cards::DisplayCardsService>()) {
            cards->DisplayCardAsync(firstCard->CardRewardData->front().Card, card, true, token, std::nullopt, false, std::nullopt, true, false)
                .Forget();
        }
    } else if (card) {
        card->GetGameObject().SetActive(false);
    }
    // Tiles and models are paired by position. The shorter list sets the end: with 3 tiles and 2
    // models the third tile is left unfilled, and with no tiles the popup still opens.
    for (size_t i = 0; i < tiles.size() && i < models.size(); ++i) {
        _display.DisplayReward(models[i], tiles[i]);
        const auto& model = models[i];
        if (model && model->Type == DTO::TcgCommon::RewardType::SPECIFIC_CARDS && model->CardRewardData && !model->CardRewardData->empty() &&
            model->CardRewardData->front().Card) {
            // Written after DisplayReward, so the card's name is the title that stays; a card
            // without a name gives an empty title.
            tiles[i]->SetTitle(model->CardRewardData->front().Card->Name.value_or(""));
            tiles[i]->EnableTitle(true);
        }
    }
    // Reached only past both early returns, so a pack is given up just when its popup opens.
    _promo.ClearPromo();
    _ui.Show(true);
}

}  // namespace VMR::Core::Scenes::Main::Dashboard
