#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "account/auth/AuthService.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"
#include "platform/task/Tasks.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Systems::Network {
class NetworkSystem;
}
namespace VMR::Core::Services::Persistance {
class PersistanceService;
}
namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Network {
class WebSocketService;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}
namespace VMR::Core::Scenes::Main::Auth::Service {
class AuthNetServiceV2;
}
namespace VMR::Core::Scenes::Main::Auth::UI {
class AuthUIController;
class AuthLogInUIController;
}  // namespace VMR::Core::Scenes::Main::Auth::UI

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The log-in step: a provider button starts a device-code sign-in (device code, verification page in the
// browser, token poll), and a token whose user refreshes moves the scene to LoggedIn. One attempt at a
// time; whatever ends an attempt, the buttons come back.
class AuthLogInManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "AuthLogInManager";
    static constexpr std::string_view APPLE_PROVIDER = "APPLE";
    static constexpr std::string_view GOOGLE_PROVIDER = "GOOGLE";
    static constexpr std::string_view EPIC_GAMES_PROVIDER = "EPICGAMES";
    static constexpr std::string_view PHANTOM_PROVIDER = "SOLANA";
    static constexpr std::string_view DEV_PROVIDER = "LOCAL";
    static constexpr std::string_view AUTHENTICATING_KEY = "auth/authenticating";
    static constexpr int POLL_DELAY_MS = 1000;
    // Added to the poll's wait, for the rest of the attempt, each time the service asks to slow down.
    static constexpr int SLOW_DOWN_MS = 5000;
    static constexpr int LOADING_STEP_MS = 500;

    using Inject = Platform::Deps<Service::AuthNetServiceV2, UI::AuthUIController, AuthService, Services::User::UserService,
                                  Services::Persistance::PersistanceService, Services::Localization::LocalizationService,
                                  Systems::Network::NetworkSystem, Services::Network::WebSocketService,
                                  Services::WebView::WebViewService>;
    AuthLogInManager(Service::AuthNetServiceV2& authNet, UI::AuthUIController& ui, AuthService& auth,
                     Services::User::UserService& users, Services::Persistance::PersistanceService& persistance,
                     Services::Localization::LocalizationService& localization, Systems::Network::NetworkSystem& network,
                     Services::Network::WebSocketService& sockets, Services::WebView::WebViewService& webView);

    void Initialize() override;
    void Dispose() override;

    void OnApple() { Login(std::string(APPLE_PROVIDER)); }
    void OnGoogle() { Login(std::string(GOOGLE_PROVIDER)); }
    void OnPhantom() { Login(std::string(PHANTOM_PROVIDER)); }
    void OnEpic() { Login(std::string(EPIC_GAMES_PROVIDER)); }
    void OnDev() { Login(std::string(DEV_PROVIDER)); }

    // Cancels the attempt still running, if any, and starts a new one.
    void Login(const std::string& provider);
    Platform::Task<> LoginAsync(std::string provider, Platform::CancellationToken token);
    void OnCancelLogin();

    void StartLoading();
    void StopLoading();
    Platform::Task<> LoadingAsync(Platform::CancellationToken token);

    // A verification page the browser may be sent to: https (plain http only to loopback, and never in
    // the live build) on the origin of the sign-in host or of the sign-in web site.
    static bool IsTrustedVerificationPage(std::string_view url, std::string_view signInHost, std::string_view loginRoot,
                                          bool isLive);

private:
    enum class Outcome { LoggedIn, Failed, Canceled };
    Platform::Task<Outcome> AttemptAsync(std::string provider, Platform::CancellationToken token);
    UI::AuthLogInUIController* View() const;

    Service::AuthNetServiceV2& _authNet;
    UI::AuthUIController& _ui;
    AuthService& _auth;
    Services::User::UserService& _users;
    Services::Persistance::PersistanceService& _persistance;
    Services::Localization::LocalizationService& _localization;
    Systems::Network::NetworkSystem& _network;
    Services::Network::WebSocketService& _sockets;
    Services::WebView::WebViewService& _webView;

    Utils::Logging::Log _log{LOG};
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::CancellationTokenSource> _logToken;
    std::unique_ptr<Platform::CancellationTokenSource> _loadingToken;
    // The attempt that owns the animation: a superseded one must not stop its successor's.
    uint64_t _attempt = 0;
    // Likewise for the animation: a cancelled one hides the line only when no newer one showed it.
    uint64_t _animation = 0;
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
