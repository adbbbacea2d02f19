/*
 * Keeps the player's token account as an observable snapshot and checks it before a payment.
 * Initialize builds the chain client and subscribes to the current user; an update with a wallet
 * starts a read, and a successful read replaces the snapshot. The balance text and the delegation
 * question both work from that snapshot. One token source and one stored task cover the reads
 * started by user updates, while the delegation flow runs its own read under the caller's token. A
 * null snapshot means that no account is known.
 */
#include "wallet/VmrTokenService.h"

#include "account/UserService.h"
#include "overlays/loading/BlockingCover.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/session/UserModel.h"
#include "systems/env/NetworkConfig.h"
#include "utils/JSON.h"
#include "utils/URLUtils.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"
#include "wallet/solana/ChainConfig.h"
#include "wallet/solana/SolanaClient.h"

namespace VMR::Core::Services::Blockchain {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;
using Utils::Logging::Log;
using Popup = Scenes::Context::Popup::PopupButtonPair;

VmrTokenService::VmrTokenService(Platform::Lazy<User::UserService> user, Platform::Lazy<Localization::LocalizationService> localization,
                                 Platform::Lazy<Scenes::Context::Popup::PopupService> popup,
                                 Platform::Lazy<Scenes::Transition::Loading::LoadingService> loading,
                                 Platform::Lazy<WebView::WebViewService> webView, Platform::Lazy<Solana::ChainConfig> chain,
                                 Platform::Lazy<Systems::Network::NetworkConfig> network)
    : _user(std::move(user)),
      _localization(std::move(localization)),
      _popup(std::move(popup)),
      _loading(std::move(loading)),
      _webView(std::move(webView)),
      _chain(std::move(chain)),
      _network(std::move(network)) {}

// Defined here, where SolanaClient is a complete type, because destroying the owning pointer to
// the client requires that.
VmrTokenService::~VmrTokenService() = default;

void VmrTokenService::Initialize() {
    const Solana::ChainConfig& chain = *_chain;
    const bool live = Utils::Env::EnvUtils::IsLive();
    _client = std::make_unique<Solana::SolanaClient>(chain.Endpoint(live, _network->Current()), chain.MintKey, chain.CallTimeLimitSeconds);
    _delegateAddress = chain.DelegateAddress;
    // Subscribed last: OnUserUpdate may start a read, which needs the client, so it must exist
    // before a user can be delivered.
    _sub = _user->CurrentUserRx().Subscribe([this](const UserPtr& user) { OnUserUpdate(user); });
}

void VmrTokenService::Dispose() {
    _vmrTokenAccountInfoRx.Dispose();
    _sub.Dispose();
    Extensions::CancelAndDispose(_refreshToken);
    _refreshToken.reset();
}

// The order of the tests matters, since each guards the next: a user, then an account id, then an
// id that is not blank.
bool VmrTokenService::HasWallet(const UserPtr& user) {
    return user && user->SolanaAccountId && !Utils::JSON::IsBlank(*user->SolanaAccountId);
}

void VmrTokenService::OnUserUpdate(const UserPtr& user) {
    if (_refreshTask.IsPending()) {
        // Another player signing in must not see, and pay against, the previous player's balance; a
        // sign-out or a refresh of the same player waits for the read in flight.
        const bool otherUser = user && user->Uuid != _refreshUserUuid;
        if (!otherUser) return;
        Extensions::CancelAndDispose(_refreshToken);
        _refreshToken.reset();
    }
    // A player without a wallet gets a null snapshot, which also removes a balance left by someone
    // else.
    if (!HasWallet(user)) {
        _vmrTokenAccountInfoRx.SetValue(nullptr);
        return;
    }
    RefreshTokenAccountInfo(user);
}

// Requires a user for whom HasWallet is true, because the account id is dereferenced without a
// check.
void VmrTokenService::RefreshTokenAccountInfo(const UserPtr& user) {
    _refreshToken = Extensions::Renew(_refreshToken);
    // Recorded before the read starts, so that an update arriving meanwhile is compared with the
    // player this read belongs to.
    _refreshUserUuid = user->Uuid;
    _refreshTask = RefreshTokenAccountInfoAsync(*user->SolanaAccountId, _refreshToken->Token());
}

// Only a successful read writes the snapshot; the other outcomes leave the previous value
// standing. Cancellation ends the coroutine normally instead of throwing, so a caller that needs
// to know must check the token itself. The wallet id is taken by value and lives in the coroutine
// across the await.
Platform::Task<> VmrTokenService::RefreshTokenAccountInfoAsync(std::string walletId, Platform::CancellationToken token) {
    Solana::AccountRead read;
    try {
        read = co_await _client->GetAccountInfoAsync(std::move(walletId), token);
    } catch (const Platform::OperationCanceledException&) {
        co_return;
    }
    using Outcome = Solana::AccountRead::Outcome;
    switch (read.Result) {
        case Outcome::Read:
            // Logged before the next line moves the info away. The new snapshot is a shared const
            // object, so holders of the old one keep a consistent view.
            Log::Info("Token account read: " + read.Info.BalanceUi.ToString() + " tokens", LOG);
            _vmrTokenAccountInfoRx.SetValue(std::make_shared<const TokenAccountInfo>(std::move(read.Info)));
            break;
        case Outcome::Canceled: break;
        case Outcome::InvalidWallet: Log::Error("The wallet address is not a chain key (" + read.Reason + "): no balance read", LOG); break;
        case Outcome::Failed: Log::Warning("Token account read failed, the balance shown is kept: " + read.Reason, LOG); break;
    }
}

// The popups are built outside the coroutine: temporaries of a braced list in a coroutine body are not
// destroyed reliably by every compiler the project supports.
void VmrTokenService::ShowWalletCreationPopup() {
    auto& localization = *_localization;
    _popup->Display(localization.Get("common/wallet-creation"), localization.Get("common/warning"),
                    std::vector<Popup>{Popup(localization.Get("common/no"), nullptr),
                                       Popup(localization.Get("common/yes"), [webView = _webView] {
                                           // Looked up through a captured copy of the lazy handle,
                                           // so the popup does not hold a pointer to this service.
                                           webView->Open(Utils::URLUtils::DASHBOARD(), {});
                                       })});
}

// The shared optional has three states: empty while unanswered, false after cancel, true after the
// delegate button. The buttons share ownership of it, so a press still has somewhere to write if
// the waiting coroutine has already ended. The return value tells whether the popup was shown at
// all.
bool VmrTokenService::ShowDelegationPopup(const std::shared_ptr<std::optional<bool>>& choice) {
    auto& localization = *_localization;
    return _popup->Display(localization.Get("shop/delegate/description"), localization.Get("common/warning"),
                           std::vector<Popup>{Popup(localization.Get("common/cancel"), [choice] { *choice = false; }),
                                              Popup(localization.Get("shop/delegate"), [choice] { *choice = true; })});
}

// Returns true only when no question had to be asked. Each popup path returns false, even after
// the player agrees, so the caller has to ask again before going ahead with the payment.
Platform::Task<bool> VmrTokenService::AskTokenDelegationAsync(TokenAmount amount, Platform::CancellationToken token) {
    // Holding the shared pointer keeps this snapshot alive and unchanged if a refresh replaces the
    // current one.
    const AccountPtr account = _vmrTokenAccountInfoRx.Value();
    auto& loading = *_loading;
    if (!account) {
        ShowWalletCreationPopup();
        co_return false;
    }
    const bool insufficient = amount > account->DelegatedAmountUi && account->Delegate != _delegateAddress;
    if (!insufficient) {
        loading.EnableBlockingLoading(false, std::nullopt);
        co_return true;
    }
    Scenes::Transition::Loading::BlockingCover cover(loading);
    auto choice = std::make_shared<std::optional<bool>>();
    const bool shown = ShowDelegationPopup(choice);
    // A popup that was dropped can never be answered.
    if (!shown) co_return false;
    // Named, not a temporary of the await: a capture that owns something must be destroyed exactly once.
    const std::function<bool()> answered = [choice] { return choice->has_value(); };
    co_await Platform::WaitUntil(answered, token);
    // Read after the wait, because the player may have signed out or changed while the popup was
    // open.
    const UserPtr user = _user->CurrentUserRx().Value();
    // The first star reaches the shared optional and the second its value, which is present once
    // the wait has ended normally.
    if (!**choice || !user) co_return false;
    _webView->Open(Utils::URLUtils::DASHBOARD(), {});
    if (HasWallet(user)) co_await RefreshTokenAccountInfoAsync(*user->SolanaAccountId, token);
    cover.Close();
    // The read above swallows cancellation, so it is turned back into an exception here; otherwise
    // the caller would take it for a plain false.
    if (token.IsCancellationRequested()) throw Platform::OperationCanceledException();
    co_return false;
}

Platform::Observable<std::string> VmrTokenService::BalanceTextRx() const {
    // Through the account's property, so a subclass's own account is what shows.
    const Platform::ReadOnlyReactiveProperty<AccountPtr> account = VmrTokenAccountInfoRx();
    // The property is captured by value, so the observable does not refer to a local that is gone.
    // Each subscriber gets its own subscription to the account.
    return Platform::Observable<std::string>([account](Platform::Observer<std::string> observer) {
        return account.Subscribe(Platform::Observer<AccountPtr>{
            [observer](const AccountPtr& info) { observer.Next(BalanceText(info.get())); }, nullptr, nullptr});
    });
}

// A missing account and an empty one both read "0"; code that must tell them apart has to look at
// the account itself.
std::string VmrTokenService::BalanceText(const TokenAccountInfo* info) {
    // Exact: the balance is already truncated to two places.
    return info ? info->BalanceUi.ToString() : "0";
}

}  // namespace VMR::Core::Services::Blockchain
