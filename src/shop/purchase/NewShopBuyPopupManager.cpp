/*
 * Leads an item from preview to finished purchase. The buy service's event reaches Open, which
 * resets the view and ties the buy button to that item; a click passes through a confirmation
 * popup to ConfirmBuy, which starts BuyAsync with a fresh cancellation token. BuyStepsAsync then
 * checks with the server and takes either the Rir path or the store path. Three lifetimes are kept
 * apart: subscriptions of the manager, subscriptions of one preview, and the token of one
 * purchase.
 */
#include "shop/purchase/NewShopBuyPopupManager.h"

#include "account/UserService.h"
#include "assets/libraries/IconLibrary.h"
#include "cards/rewards/NewRewardWidget.h"
#include "cards/rewards/RewardDisplayService.h"
#include "contracts/helpers/StringUtils.h"
#include "missions/inforeward/InfoRewardService.h"
#include "missions/rewards/NewRewardService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "platform/app/Application.h"
#include "shell/back/BackService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/session/UserModel.h"
#include "shop/content/NewShopContentService.h"
#include "shop/purchase/NewShopBuyPopupController.h"
#include "shop/purchase/NewShopBuyService.h"
#include "shop/purchase/NewShopDesktopPurchaseService.h"
#include "shop/purchase/NewShopMobilePurchaseService.h"
#include "shop/purchase/NewShopPendingPaymentPopupController.h"
#include "shop/purchase/NewShopPurchaseNetService.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy {

using namespace Platform;
using Core::Services::Addressables::IconType;
using Core::Services::Cards::NewRewardModelPtr;
using Core::Services::Cards::RewardDisplayService;
using Services::Network::NewShopPurchaseNetService;
using Utils::StringUtils;
using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

// Prefix of the localization keys: for a Sku "gem1" the title is read from
// "entity/shop/item/gem1/name" and the text below it from the same path ending in "/description".
const std::string BUY_ITEM_KEY = "entity/shop/item/";

}  // namespace

NewShopBuyPopupManager::NewShopBuyPopupManager(
    NewShopBuyPopupController& ui, NewShopPendingPaymentPopupController& pendingPopup, Services::NewShopBuyService& buy,
    Core::Services::User::UserService& user, Core::Services::Localization::LocalizationService& localization,
    Core::Services::Addressables::IconLibrary& icon, Core::Services::Cards::RewardDisplayService& display,
    Transition::InfoReward::UI::InfoRewardService& info, Context::Popup::PopupService& popup,
    Services::Network::NewShopMobilePurchaseService& mobilePurchase, Services::Network::NewShopDesktopPurchaseService& desktopPurchase,
    Services::Network::NewShopPurchaseNetService& purchase, Transition::NewReward::Service::NewRewardService& reward,
    Transition::Loading::LoadingService& loading, Services::NewShopContentService& content, Core::Services::Navigation::Back::BackService& back)
    : _ui(ui), _pendingPopup(pendingPopup), _buy(buy), _user(user), _localization(localization), _icon(icon), _display(display),
      _info(info), _popup(popup), _mobilePurchase(mobilePurchase), _desktopPurchase(desktopPurchase), _purchase(purchase),
      _reward(reward), _loading(loading), _content(content), _back(back) {}

// Stops a purchase still waiting if Dispose never ran; after Dispose the pointer is already empty.
NewShopBuyPopupManager::~NewShopBuyPopupManager() {
    CancellationTokenSourceExtensions::CancelAndDispose(_payementToken);
}

void NewShopBuyPopupManager::Initialize() {
    _lifeDisposables.Add(_buy.PreviewItemEvent().Subscribe([this](const Item& item) { Open(item); }));
    // Both fills follow from one flag, so one is on when the other is off. The two select events
    // below only write the flag and never touch the fills themselves.
    _lifeDisposables.Add(_isTokenPayementSelectedRx.Subscribe([this](const bool& isTokenSelected) {
        _ui.EnableTokenFill(isTokenSelected);
        _ui.EnableCreditFill(!isTokenSelected);
    }));
    _lifeDisposables.Add(_pendingPopup.CancelEvent().Subscribe([this](const Unit&) { OnCancelPayement(); }));
    _lifeDisposables.Add(_ui.CloseEvent().Subscribe([this](const Unit&) { OnClose(); }));
    _lifeDisposables.Add(_ui.SelectCreditEvent().Subscribe([this](const Unit&) { _isTokenPayementSelectedRx.SetValue(false); }));
    _lifeDisposables.Add(_ui.SelectTokenEvent().Subscribe([this](const Unit&) { _isTokenPayementSelectedRx.SetValue(true); }));
}

void NewShopBuyPopupManager::Dispose() {
    CancellationTokenSourceExtensions::CancelAndDispose(_payementToken);
    _payementToken.reset();
    _lifeDisposables.Dispose();
    if (_previewDisposable) _previewDisposable->Dispose();
    _backDisposable.Dispose();
}

// With no user loaded the balance counts as 0, so an item priced above 0 Rir shows as not
// affordable instead of failing.
int NewShopBuyPopupManager::ArkBalance() const {
    const auto user = _user.CurrentUserRx().Value();
    return user ? user->Rir : 0;
}

// Uses the suffix that Open stored, so Open has to set it before any amount is written. The float
// holds whole numbers exactly up to 16777216; beyond that only the displayed text can round, since
// prices are compared as int.
std::string NewShopBuyPopupManager::Quantity(int amount) const {
    return StringUtils::FormatShortenQuantity(static_cast<float>(amount), _localization.CurrentCulture(), _suffix);
}

void NewShopBuyPopupManager::Open(const Item& item) {
    // Ends the previous item's subscriptions first. Otherwise the buy button would still serve the
    // old item too, and one click would ask to confirm both.
    if (_previewDisposable) _previewDisposable->Dispose();
    _previewDisposable = std::make_unique<CompositeDisposable>();
    _backDisposable.Dispose();
    _backDisposable = _back.Subscribe([this] { OnClose(); });
    _suffix = _localization.GetQuantitySuffix();

    _isTokenPayementSelectedRx.SetValue(false);
    _ui.Show(true);
    _ui.ClearRewardWidgets();
    // These three are the defaults. FillArkBalance and FillCurrencyRewardBalance change them
    // further down, so the reset has to come before both.
    _ui.EnableWarningText(false);
    _ui.EnableCurrency(false);
    _ui.SetBuyInteractable(true);
    _ui.EnableThumbnail(item.Thumbnail != nullptr);
    if (item.Thumbnail) _ui.SetThumbnail(item.Thumbnail);
    // The item is captured by value because the click comes long after the reference given to Open
    // may have ended.
    _previewDisposable->Add(_ui.BuyEvent().Subscribe([this, item](const Unit&) { OnBuy(item); }));
    _ui.SetTitle(StringUtils::ToUpper(_localization.Get(BUY_ITEM_KEY + item.Sku + "/name")));
    // The fonts have no tab glyph: the bullet is followed by a space.
    _ui.SetDescription("\u2022 " + _localization.Get(BUY_ITEM_KEY + item.Sku + "/description"));
    _ui.SetPriceAmount(item.Price.LocalizedPrice);
    // Written even for an item without a discount; EnablePromo on the next line decides whether it
    // is seen.
    _ui.SetBasePriceAmount("$" + StringUtils::FormatQuantity(item.Price.GetBasePrice(), _localization.CurrentCulture()));
    _ui.EnablePromo(item.Price.IsDiscounted());
    // A previous item's blocks must not stay on screen for one that lacks them.
    _ui.EnableStock(item.Limit.has_value());
    if (item.Limit) _ui.SetStockAmount(item.Limit->Current, item.Limit->Max);
    // The presence of a Rir price, not its size, selects this path, and BuyStepsAsync makes the
    // same test when it buys.
    if (item.Price.ArkPrice) FillArkBalance(item);
    _ui.EnablePayementOption(false);
    if (item.Rewards.empty()) {
        _ui.EnableReward(false);
        _ui.EnableBundleRewards(false);
        return;
    }
    if (item.Rewards.size() == 1) {
        const NewRewardModelPtr& reward = item.Rewards.front();
        _ui.EnableBundleRewards(false);
        _ui.EnableReward(true);
        if (auto* displayer = _ui.RewardDisplayer()) {
            _display.DisplayReward(reward, displayer);
            _previewDisposable->Add(displayer->ClickEvent().Subscribe([this, reward](const Unit&) { _info.DisplayInfoReward(reward); }));
        }
        // Only for a currency pack paid with money: with a Rir price the balance fields already
        // show the cost and must not be overwritten.
        if (!item.Price.ArkPrice && reward && reward->Type == DTO::TcgCommon::RewardType::CURRENCIES) FillCurrencyRewardBalance(reward);
        return;
    }
    _ui.EnableBundleRewards(true);
    _ui.EnableReward(false);
    for (const NewRewardModelPtr& reward : item.Rewards) {
        auto* tile = _ui.CreateReward();
        if (!tile) continue;
        _display.DisplayReward(reward, tile);
        // The tile's stream ends with the tile; the preview's disposal ends it too.
        _previewDisposable->Add(tile->ClickEvent().Subscribe([this, reward](const Unit&) { _info.DisplayInfoReward(reward); }));
    }
}

// With a balance of 300 and a price of 500 the result is -200: the number is coloured, the warning
// shows and the buy button is off. With 500 against 500 the result is 0, which still allows the
// purchase.
void NewShopBuyPopupManager::FillArkBalance(const Item& item) {
    const int balance = ArkBalance();
    const int after = balance - *item.Price.ArkPrice;
    std::string afterText = Quantity(after);
    if (after < 0) afterText = "<color=" + std::string(NOT_ENOUGH_COLOR) + ">" + afterText + "</color>";
    _ui.SetStartCurrencyAmount(Quantity(balance));
    _ui.SetEndCurrencyAmount(afterText);
    _ui.SetCurrency(_icon.GetIconSprite(IconType::Gold));
    _ui.EnableCurrency(true);
    _ui.EnableWarningText(after < 0);
    _ui.SetBuyInteractable(after >= 0);
}

// Shows what the player will have after the purchase: a balance of 200 and an amount of 500 give
// 200 before and 700 after. The reward is dereferenced unchecked, so the caller tests it for null.
void NewShopBuyPopupManager::FillCurrencyRewardBalance(const NewRewardModelPtr& reward) {
    _ui.EnableCurrency(true);
    std::shared_ptr<Sprite> icon;
    if (reward->CurrencyRewardData && !reward->CurrencyRewardData->empty()) {
        const auto& currency = reward->CurrencyRewardData->front();
        const auto type = RewardDisplayService::GetIconType(currency.Type);
        // The icon library is preferred; a currency type with no icon type there falls back to the
        // sprite that came with the reward.
        icon = type ? _icon.GetIconSprite(*type) : currency.Icon;
    }
    _ui.SetCurrency(icon);
    const int balance = ArkBalance();
    _ui.SetStartCurrencyAmount(Quantity(balance));
    _ui.SetEndCurrencyAmount(Quantity(balance + reward->Amount));
}

// Buys nothing yet. The item is copied into the confirm callback because the player may answer
// after this call and its reference are gone.
void NewShopBuyPopupManager::OnBuy(const Item& item) {
    _popup.DisplayVariant(_localization.Get("shop/confirm-buy"), _localization.Get("shop/shop"),
                          {{_localization.Get("common/cancel"), nullptr, true},
                           // The popup outlives the shop: a late confirmation buys nothing.
                           {_localization.Get("common/confirm"), WhileAlive(*this, [this, item] { ConfirmBuy(item); }), false}});
}

void NewShopBuyPopupManager::ConfirmBuy(const Item& item) {
    // The new source takes the member's place, so a later cancel or Dispose acts on the latest
    // purchase.
    _payementToken = CancellationTokenSourceExtensions::Renew(_payementToken);
    BuyAsync(item, false, _payementToken->Token()).Forget();
}

// Leaves the payment token alone, so closing the popup does not stop a purchase under way. The
// preview's subscriptions also stay until the next Open or Dispose.
void NewShopBuyPopupManager::OnClose() {
    _ui.Show(false);
    _backDisposable.Dispose();
}

// Hides both panels at once instead of waiting for the coroutine to notice the cancellation. No
// request goes to the server from here; only the local wait is told to stop.
void NewShopBuyPopupManager::OnCancelPayement() {
    CancellationTokenSourceExtensions::CancelAndDispose(_payementToken);
    _payementToken.reset();
    _ui.Show(false);
    _pendingPopup.Show(false);
}

// Neither task is awaited, so the purchase flow goes on to hide its panels. The refresh gets an
// empty token, not the purchase's, because the granted rewards have changed the player's record
// whatever happens to the flow.
void NewShopBuyPopupManager::ShowRewards(std::vector<DTO::TcgApi::FGrantedReward> rewards, CancellationToken token) {
    _reward.DisplayRewardsAsync(std::move(rewards), std::move(token), true).Forget();
    _user.RefreshAsync({}).Forget();
}

// Takes the item by value so that it lives in this coroutine's frame; BuyStepsAsync works on a
// reference to that copy across its waits.
Task<> NewShopBuyPopupManager::BuyAsync(Item item, bool, CancellationToken token) {
    try {
        co_await BuyStepsAsync(item, token);
    } catch (const Platform::OwnerGoneException&) {
        // Passed on without touching a member, since the handler below reaches the loading service
        // and the panel through this object. Handlers are tried in order, so this one must stay
        // ahead of the general one.
        throw;
    } catch (...) {
        // A fault or a cancelled wait ends the flow, never with the cover or the panel left on screen.
        _loading.EnableBlockingLoading(false, std::nullopt);
        _pendingPopup.Show(false);
        throw;
    }
}

Task<> NewShopBuyPopupManager::BuyStepsAsync(const Item& item, CancellationToken token) {
    bool refreshUser = false;
    Transition::Loading::BlockingCover cover(_loading);
    auto canBuy = co_await _purchase.CanBuyItemAsync(item.Sku, token);
    // A cancelled check ends silently, as the player chose it; a refusal or a failed request shows
    // the message. Both continue to the reload below.
    if (!canBuy.IsSuccess() || !canBuy.Data() || token.IsCancellationRequested()) {
        cover.Close();
        if (!token.IsCancellationRequested()) _popup.Display(std::string(NO_LONGER_BUYABLE), _localization.Get("shop/shop"), "Ok", nullptr);
    } else if (item.Price.ArkPrice) {
        // Stays under the cover until the answer is in, so the purchase cannot be started twice
        // from the popup meanwhile.
        auto bought = co_await _purchase.BuyWithArkAsync(item.Sku, token);
        if (bought.IsSuccess() && bought.Data()->Rewarded && !bought.Data()->Rewarded->empty()) {
            ShowRewards(*bought.Data()->Rewarded, token);
        } else if (NewShopPurchaseNetService::IsUnanswered(bought) && !token.IsCancellationRequested()) {
            // The server may have taken the Rir: never sent again, and the balance shown becomes the server's.
            _log.Error("Purchase outcome unknown for " + item.Sku);
            refreshUser = true;
        }
        cover.Close();
    } else {
        // The cover comes off before the long wait, because the player has to reach the pending
        // panel and its cancel button.
        cover.Close();
        _pendingPopup.Show(true);
        std::optional<Core::Models::NewShopPurchaseResultModel> result;
        if (Application::IsMobilePlatform()) {
            // Named before the wait: a conditional's temporary inside a co_await is miscompiled by the compiler in use.
            std::string productId;
            if (item.Product) productId = item.Product->Definition.Id;
            result = co_await _mobilePurchase.BuyOnMobileAsync(std::move(productId), token);
        } else {
            // Desktop orders by the shop's Sku, while mobile needs the id of the store product.
            result = co_await _desktopPurchase.BuyOnDesktopAsync(item.Sku, token);
        }
        if (!result) co_return;
        if (result->IsSuccess && !result->Rewards.empty()) {
            ShowRewards(result->Rewards, token);
        } else if (result->IsSuccess) {
            // The store tells no rewards: what was granted is in the player's record.
            refreshUser = true;
        }
        _pendingPopup.Show(false);
    }
    // Runs after a refused check too, since a refusal suggests that the list on screen is out of
    // date.
    _content.Refresh();
    // Set only on the paths where ShowRewards did not run, as that method already refreshes the
    // player.
    if (refreshUser) _user.RefreshAsync({}).Forget();
    _ui.Show(false);
    _pendingPopup.Show(false);
}

}  // namespace VMR::Core::Scenes::Main::NewShop::Popups::Buy
