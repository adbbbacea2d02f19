/*
 * Runs the mint popup from opening to finished mint. Open starts PriceLoopAsync, which has
 * FetchPriceAsync renew the price, the rate timestamp and the verdict on the player's funds.
 * OnConfirm reads that verdict to offer either the mint or a web page, and MintAsync then asks for
 * the token delegation, mints, refreshes the user and closes the popup. Two cancellation sources,
 * one for the price and one for the mint, let Close stop both.
 */
#include "collection/pages/item/ConvertItemManager.h"

#include "account/UserService.h"
#include "cards/CardModel.h"
#include "collection/pages/item/ItemConvertPopupUIController.h"
#include "collection/pages/item/ItemDetailsRules.h"
#include "contracts/helpers/StringUtils.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "platform/loop/Time.h"
#include "shell/localization/LocalizationService.h"
#include "shell/session/UserModel.h"
#include "shop/purchase/TokenRateNetService.h"
#include "systems/device/PlatformSystem.h"
#include "utils/URLUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "wallet/MintCardService.h"
#include "wallet/MintNetService.h"
#include "wallet/VmrTokenService.h"

namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails {

using namespace Platform;
using Sources = Utils::Extensions::CancellationTokenSourceExtensions;
using Services::Blockchain::TokenAmount;

ConvertItemManager::ConvertItemManager(ItemConvertPopupUIController& view, NewShop::Services::Network::TokenRateNetService& rates,
                                       Services::Blockchain::MintNetService& mintNet, Services::Blockchain::MintCardService& mint,
                                       Services::Blockchain::VmrTokenService& tokens, Context::Popup::PopupService& popup,
                                       Transition::Loading::LoadingService& loading, Services::WebView::WebViewService& webView,
                                       Services::Localization::LocalizationService& localization, Services::User::UserService& user,
                                       Systems::Device::PlatformSystem& platform)
    : _view(view),
      _rates(rates),
      _mintNet(mintNet),
      _mint(mint),
      _tokens(tokens),
      _popup(popup),
      _loading(loading),
      _webView(webView),
      _localization(localization),
      _user(user),
      _platform(platform) {}

ConvertItemManager::~ConvertItemManager() { Dispose(); }

void ConvertItemManager::Initialize() {
    _subscriptions.Add(_view.CancelEvent().Subscribe([this](const Unit&) { Close(); }));
    _subscriptions.Add(_view.ConfirmEvent().Subscribe([this](const Unit&) { OnConfirm(); }));
}

// Both coroutines work on this object's members, so their tokens are cancelled here too. Unlike
// Close, it leaves the view alone.
void ConvertItemManager::Dispose() {
    _subscriptions.Dispose();
    Sources::CancelAndDispose(_previewToken);
    Sources::CancelAndDispose(_actionToken);
}

void ConvertItemManager::Open(const CardPtr& card) {
    // A null card opens nothing and leaves the current card and price loop untouched.
    if (!card) return;
    _previewToken = Sources::Renew(_previewToken);
    _card = card;
    _view.Show(true);
    PriceLoopAsync(card, _previewToken->Token()).Forget();
}

// Serves the cancel button and the end of a mint alike. A mint wait cancelled here leaves
// MintAsync through its catch, so Close is not called a second time.
void ConvertItemManager::Close() {
    Sources::CancelAndDispose(_previewToken);
    _previewToken.reset();
    Sources::CancelAndDispose(_actionToken);
    _actionToken.reset();
    _view.Show(false);
}

// Takes the card by value: the loop is started and forgotten, so its own frame must keep the card
// alive.
Task<> ConvertItemManager::PriceLoopAsync(CardPtr card, CancellationToken token) {
    _freeMintPrice = 0;
    _tokenPrice = TokenAmount{};
    _hasEnoughCurrency = false;
    // Starting at zero makes the first pass fetch at once instead of after a full interval.
    double countdown = 0;
    _view.EnableRefreshTime(false);
    _view.SetMintPrice("");
    try {
        while (!token.IsCancellationRequested()) {
            _view.SetRefreshTime(_localization.Get("mint/new-rate", {Utils::StringUtils::FormatTime(static_cast<float>(countdown))}));
            countdown -= Time::DeltaTime();
            if (countdown <= 0) {
                const bool fetched = co_await FetchPriceAsync(card, token);
                (void)fetched;
                // Set after the fetch returns, whether or not a price came, so the countdown
                // stands still during a request and a failed one is tried again 30 seconds later.
                // At 60 frames a second that is about 1800 passes.
                countdown = REFRESH_SECONDS;
            }
            co_await NextFrame(token);
        }
    } catch (const OperationCanceledException&) {
    }
}

// The reference points to the card in PriceLoopAsync's frame, which stays alive because the loop
// awaits this call. Members change only after both replies succeeded, so a failure keeps the
// previous price and timestamp together.
Task<bool> ConvertItemManager::FetchPriceAsync(const CardPtr& card, CancellationToken token) {
    const auto rates = co_await _rates.GetVmrTokenRatesAsync(token);
    if (token.IsCancellationRequested() || !rates.IsSuccess()) co_return false;
    const auto preview = co_await _mintNet.PreviewMintCardAsync(card->Uuid.value_or(""), token);
    if (token.IsCancellationRequested() || !preview.IsSuccess()) co_return false;
    const auto& price = *preview.Data();
    _freeMintPrice = price.PriceInFreeMint;
    _lastFetchedTimestamp = rates.Data()->Timestamp.value_or("");
    // A missing token price counts as "0", and one that can't be converted becomes a default
    // amount.
    _tokenPrice = ItemDetailsRules::TokenFromDeci9(price.PriceInVmrTokenDeci9.value_or("0")).value_or(TokenAmount{});

    ItemDetailsRules::MintPrice parts{price.PriceInFreeMint, price.PriceInVmrTokenFormated.value_or(""), _tokenPrice, price.PriceInEternalStones,
                                      price.PriceInFreeGems};
    ItemDetailsRules::MintHoldings held;
    if (const auto& user = _user.CurrentUserRx().Value()) {
        held.FreeMints = user->FreeMintCount;
        held.EternalStones = user->CraftingStonesEternal;
        held.FreeGems = user->FreeGemsCount;
    }
    // The balance is read with its own mint's decimals.
    if (const auto& account = _tokens.VmrTokenAccountInfoRx().Value()) held.Tokens = TokenAmount::FromRaw(account->BalanceRaw, account->Decimals);
    const auto described = ItemDetailsRules::DescribeMintPrice(parts, held);
    // Turned on once the price has a token part, and then left on until the next opening.
    if (described.HasToken) _view.EnableRefreshTime(true);
    _hasEnoughCurrency = described.HasEnough;
    _view.SetMintPrice(described.Text);
    co_return true;
}

void ConvertItemManager::OnConfirm() {
    if (!_card) return;
    const auto& L = _localization;
    if (_hasEnoughCurrency) {
        // A price with free mints in it, say 1, gets the free mint message; 0 gets the redirection
        // one.
        const std::string message = L.Get(_freeMintPrice != 0 ? "mint/confirm/free-mint" : "mint/redirection");
        // The popup can call back later, so the action that captures this is wrapped in
        // WhileAlive. Cancel has no action.
        _popup.DisplayVariant(message, L.Get("mint/mint"),
                              {{L.Get("common/cancel"), nullptr, false}, {L.Get("common/continue"), WhileAlive(*this, [this] { StartMint(); }),
                                                                          true}});
        return;
    }
    // The device changes only the button's label; the address opened is the same.
    const bool mobile = _platform.DevicePlatform() == Systems::Device::PlatformType::Mobile;
    _popup.DisplayVariant(L.Get("mint/not-enough-currency-warning"), L.Get("common/warning"),
                          {{L.Get("common/cancel"), nullptr, false},
                           {L.Get(mobile ? "common/redirection/portal" : "shop/go-to-shop"), WhileAlive(*this, [this] { _webView.Open(Utils::URLUtils::TOKEN(), {}); }),
                            true}});
}

void ConvertItemManager::StartMint() {
    if (!_card) return;
    // A source of its own, so starting a mint leaves the price loop running.
    _actionToken = Sources::Renew(_actionToken);
    _mintTask = MintAsync(_card, _actionToken->Token());
}

Task<> ConvertItemManager::MintAsync(CardPtr card, CancellationToken token) {
    // Copied before the first wait, since the price loop may overwrite the member while the
    // delegation is pending.
    const std::string timestamp = _lastFetchedTimestamp;
    try {
        const bool ok = co_await _tokens.AskTokenDelegationAsync(_tokenPrice, token);
        // Waits whatever the answer was; after a refusal the coroutine then ends with the popup
        // still open.
        co_await Delay(SETTLE_SECONDS, token);
        if (!ok) co_return;
        // Lives to the end of the try block, so it is gone before Close runs, and also when a wait
        // is cancelled.
        Transition::Loading::BlockingCover cover(_loading);
        // The mint lives under the mint service; only this wait belongs to the popup.
        auto mint = std::make_shared<Task<>>(_mint.MintCardAwaitable(card.get(), timestamp));
        // Shares ownership of the task, so it can be polled as long as the predicate exists.
        const std::function<bool()> done = [mint] { return !mint->IsPending(); };
        co_await WaitUntil(done, token);
        co_await _user.RefreshAsync(token);
        co_await Delay(SETTLE_SECONDS, token);
    } catch (const OperationCanceledException&) {
        co_return;
    }
    // Cancels the token this coroutine was given, which is harmless only here, after its last
    // wait.
    Close();
}

}  // namespace VMR::Core::Scenes::Main::NewCollection::Branches::ItemDetails
