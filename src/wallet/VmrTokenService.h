#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "overlays/layout/ITokenBalance.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/Tasks.h"
#include "wallet/TokenAccountInfo.h"
#include "wallet/TokenAmount.h"

namespace VMR::Core::Models {
class UserModel;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Scenes::Transition::Loading {
class LoadingService;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}
namespace VMR::Core::Systems::Network {
class NetworkConfig;
}
namespace VMR::Core::Services::Solana {
class SolanaClient;
struct ChainConfig;
}  // namespace VMR::Core::Services::Solana

namespace VMR::Core::Services::Blockchain {

// The signed-in player's game-token account, read from the chain at each user change, and the
// delegation prompt a token payment asks first. It never writes to the chain.
class VmrTokenService : public Platform::IInitializable, public Platform::IDisposable, public Layout::ITokenBalance {
public:
    static constexpr std::string_view LOG = "VmrTokenService";
    using AccountPtr = std::shared_ptr<const TokenAccountInfo>;
    using UserPtr = std::shared_ptr<const Models::UserModel>;

    using Inject = Platform::Deps<Platform::Lazy<User::UserService>, Platform::Lazy<Localization::LocalizationService>,
                                  Platform::Lazy<Scenes::Context::Popup::PopupService>,
                                  Platform::Lazy<Scenes::Transition::Loading::LoadingService>,
                                  Platform::Lazy<WebView::WebViewService>, Platform::Lazy<Solana::ChainConfig>,
                                  Platform::Lazy<Systems::Network::NetworkConfig>>;
    VmrTokenService(Platform::Lazy<User::UserService> user, Platform::Lazy<Localization::LocalizationService> localization,
                    Platform::Lazy<Scenes::Context::Popup::PopupService> popup,
                    Platform::Lazy<Scenes::Transition::Loading::LoadingService> loading,
                    Platform::Lazy<WebView::WebViewService> webView, Platform::Lazy<Solana::ChainConfig> chain,
                    Platform::Lazy<Systems::Network::NetworkConfig> network);
    ~VmrTokenService() override;

    void Initialize() override;
    void Dispose() override;

    // The account as last read; absent while nobody is signed in, for a user without a wallet and until
    // the first read ends. A failed read keeps what was there.
    virtual Platform::ReadOnlyReactiveProperty<AccountPtr> VmrTokenAccountInfoRx() const { return _vmrTokenAccountInfoRx.AsReadOnly(); }
    Platform::Observable<std::string> BalanceTextRx() const override;
    // The balance's plain decimal text, without trailing zeros; "0" without an account.
    static std::string BalanceText(const TokenAccountInfo* info);

    // Whether a payment of `amount` tokens may go on. True only when the delegation already covers it;
    // otherwise the player is offered the portal, and the answer is false whatever they choose. Ends
    // cancelled (the loading cover closed) when the token is.
    virtual Platform::Task<bool> AskTokenDelegationAsync(TokenAmount amount, Platform::CancellationToken token);

private:
    void OnUserUpdate(const UserPtr& user);
    void RefreshTokenAccountInfo(const UserPtr& user);
    // Publishes a completed read; a cancelled one publishes nothing, a failed one keeps the value.
    Platform::Task<> RefreshTokenAccountInfoAsync(std::string walletId, Platform::CancellationToken token);
    static bool HasWallet(const UserPtr& user);
    void ShowWalletCreationPopup();
    // False when the popup could not show (another one is up).
    bool ShowDelegationPopup(const std::shared_ptr<std::optional<bool>>& choice);

    Platform::Lazy<User::UserService> _user;
    Platform::Lazy<Localization::LocalizationService> _localization;
    Platform::Lazy<Scenes::Context::Popup::PopupService> _popup;
    Platform::Lazy<Scenes::Transition::Loading::LoadingService> _loading;
    Platform::Lazy<WebView::WebViewService> _webView;
    Platform::Lazy<Solana::ChainConfig> _chain;
    Platform::Lazy<Systems::Network::NetworkConfig> _network;
    Platform::Disposable _sub;
    Platform::Task<> _refreshTask;
    // Whose read _refreshTask is.
    std::string _refreshUserUuid;
    std::unique_ptr<Platform::CancellationTokenSource> _refreshToken;
    std::unique_ptr<Solana::SolanaClient> _client;
    Platform::ReactiveProperty<AccountPtr> _vmrTokenAccountInfoRx;
    std::string _delegateAddress;
};

}  // namespace VMR::Core::Services::Blockchain
