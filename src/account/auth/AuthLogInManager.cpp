/*
 * Signs the player in with a device code and animates the loading line meanwhile. A button event
 * goes through Login to LoginAsync, which starts the animation, awaits AttemptAsync and stops the
 * animation whatever the result. AttemptAsync fetches the code, opens the verification page, polls
 * for a token and hands that token to storage, network and sockets before it refreshes the user.
 * The attempt and the animation have separate cancellation sources and separate counters, so work
 * that was superseded can tell that it no longer owns the screen.
 */
#include "account/auth/AuthLogInManager.h"

#include "account/UserService.h"
#include "account/WebSocketService.h"
#include "account/auth/AuthNetServiceV2.h"
#include "account/auth/ui/AuthLogInUIController.h"
#include "account/auth/ui/AuthUIController.h"
#include "net/NetworkSystem.h"
#include "overlays/webview/WebViewService.h"
#include "platform/app/Application.h"
#include "platform/net/NetUrl.h"
#include "shell/localization/LocalizationService.h"
#include "shell/persistance/PersistanceService.h"
#include "systems/env/NetworkConfig.h"
#include "utils/URLUtils.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

using DeviceSettings = Systems::Persistance::DeviceSettings;
using Ext = Utils::Extensions::CancellationTokenSourceExtensions;

namespace {

constexpr std::string_view LOGIN_FAILURE = "Login failure!";

// Gives nothing for text that does not parse or whose scheme is neither http nor https, so a badly
// configured root can never match a page.
std::optional<std::string> WebOrigin(std::string_view url) {
    std::string error;
    const auto parsed = Platform::NetUrl::Parse(url, error);
    if (!parsed || (parsed->Scheme != "https" && parsed->Scheme != "http")) return std::nullopt;
    return parsed->Origin();
}

}  // namespace

AuthLogInManager::AuthLogInManager(Service::AuthNetServiceV2& authNet, UI::AuthUIController& ui, AuthService& auth,
                                   Services::User::UserService& users, Services::Persistance::PersistanceService& persistance,
                                   Services::Localization::LocalizationService& localization,
                                   Systems::Network::NetworkSystem& network, Services::Network::WebSocketService& sockets,
                                   Services::WebView::WebViewService& webView)
    : _authNet(authNet),
      _ui(ui),
      _auth(auth),
      _users(users),
      _persistance(persistance),
      _localization(localization),
      _network(network),
      _sockets(sockets),
      _webView(webView) {}


UI::AuthLogInUIController* AuthLogInManager::View() const { return _ui.LogIn.Get(); }

// Without a log-in screen nothing is subscribed, so no sign-in can start from here. The provider
// buttons also depend on the build: Phantom is off on mobile platforms and the dev one is off in
// the live build.
void AuthLogInManager::Initialize() {
    auto* view = View();
    if (!view) {
        _log.Error("The sign-in scene has no log-in screen");
        return;
    }
    _disposables.Add(view->AppleEvent().Subscribe([this](const Platform::Unit&) { OnApple(); }));
    _disposables.Add(view->GoogleEvent().Subscribe([this](const Platform::Unit&) { OnGoogle(); }));
    _disposables.Add(view->PhantomEvent().Subscribe([this](const Platform::Unit&) { OnPhantom(); }));
    _disposables.Add(view->EpicEvent().Subscribe([this](const Platform::Unit&) { OnEpic(); }));
    _disposables.Add(view->DevEvent().Subscribe([this](const Platform::Unit&) { OnDev(); }));
    _disposables.Add(view->CancelEvent().Subscribe([this](const Platform::Unit&) { OnCancelLogin(); }));
    view->EnablePhantom(!Platform::Application::IsMobilePlatform());
    view->EnableDev(!Utils::Env::EnvUtils::IsLive());
}

// The subscriptions go first, so that no button press can start a new attempt while the running
// one is being cancelled.
void AuthLogInManager::Dispose() {
    _disposables.Dispose();
    Ext::CancelAndDispose(_logToken);
    Ext::CancelAndDispose(_loadingToken);
}

// The source is renewed before the coroutine starts, so the new attempt gets a fresh token and the
// earlier one sees its own as cancelled. The task is not kept; LoginAsync handles its own
// exceptions.
void AuthLogInManager::Login(const std::string& provider) {
    _logToken = Ext::Renew(_logToken);
    LoginAsync(provider, _logToken->Token()).Forget();
}

// Cancels the wait and the animation but leaves the attempt counter alone, so the cancelled
// attempt still does its own clean-up. The loading line disappears on the animation's next pass,
// not at once.
void AuthLogInManager::OnCancelLogin() {
    Ext::CancelAndDispose(_logToken);
    Ext::CancelAndDispose(_loadingToken);
}

Platform::Task<> AuthLogInManager::LoginAsync(std::string provider, Platform::CancellationToken token) {
    // Numbers this attempt. If a second press comes during attempt 1, the counter becomes 2;
    // attempt 1 then ends with 1 != 2 and leaves the animation of attempt 2 running.
    const uint64_t attempt = ++_attempt;
    _log.Info("Will try to login...");
    StartLoading();
    try {
        // The outcome is not read: failures have been logged inside, success has already moved the
        // scene, and the clean-up below is the same for all of them.
        auto attempting = AttemptAsync(std::move(provider), token);
        co_await attempting;
    } catch (const Platform::OperationCanceledException&) {
        // A cancelled wait or refresh: the player's cancel, a newer attempt or the scene's end.
    } catch (const std::exception& error) {
        _log.Error(error.what());
        _log.Error(std::string(LOGIN_FAILURE));
    }
    // The clean-up runs however the attempt ended; a newer attempt owns the animation by now.
    if (attempt == _attempt) StopLoading();
}

// Returns Failed or Canceled for the endings it detects itself; a cancelled wait leaves as an
// exception instead, which LoginAsync catches.
Platform::Task<AuthLogInManager::Outcome> AuthLogInManager::AttemptAsync(std::string provider, Platform::CancellationToken token) {
    auto asking = _authNet.GetOAuth2DeviceCodeAsync(std::move(provider), token);
    const auto code = co_await asking;
    if (token.IsCancellationRequested() || !code) {
        _log.Error(std::string(LOGIN_FAILURE));
        co_return Outcome::Failed;
    }
    // The address comes from the server: the browser is sent only to the sign-in service's own pages.
    const auto& urls = _network.Config().Current();
    if (!IsTrustedVerificationPage(code->Uri, urls.SignIn, Utils::URLUtils::Links().LoginRoot, Utils::Env::EnvUtils::IsLive())) {
        _log.Error("The verification page is not on the sign-in service's origin; it is not opened");
        _log.Error(std::string(LOGIN_FAILURE));
        co_return Outcome::Failed;
    }
    _webView.Open(code->Uri, {});

    // The wait before each poll, the first included. It only grows: 1000 ms at the start, 6000
    // after one SlowDown, 11000 after two.
    int waitMs = POLL_DELAY_MS;
    std::string accessToken;
    // Left with a token, by a final refusal or by cancellation. No count of polls is kept here, so
    // the service's Expired answer is what ends an attempt that nobody completes.
    while (accessToken.empty()) {
        auto waiting = Platform::Delay(waitMs / 1000.0, token);
        co_await waiting;
        _log.Info("Will try to get access token...");
        auto polling = _authNet.GetOAuth2AccessTokenAsync(code->DeviceCode, token);
        const auto result = co_await polling;
        // Looked at before the result, so that a token arriving after the player's cancel is
        // neither stored nor used.
        if (token.IsCancellationRequested()) co_return Outcome::Canceled;
        if (result.HasToken()) {
            accessToken = result.Response->AccessToken;
            // An empty token keeps the loop condition true, so the next pass waits and polls
            // again.
            if (accessToken.empty()) _log.Error("The token answer holds no access token");
            continue;
        }
        switch (result.Refusal) {
            case OAuth2TokenRefusal::SlowDown:
                waitMs += SLOW_DOWN_MS;
                _log.Warning("The sign-in service asks to poll more slowly");
                break;
            case OAuth2TokenRefusal::Expired:
                _log.Error("The device code has expired");
                _log.Error(std::string(LOGIN_FAILURE));
                co_return Outcome::Failed;
            case OAuth2TokenRefusal::Denied:
                _log.Error("The sign-in was denied");
                _log.Error(std::string(LOGIN_FAILURE));
                co_return Outcome::Failed;
            // Neither is final: the player may still be on the page, or one poll may have failed.
            // The next poll follows after the unchanged wait.
            case OAuth2TokenRefusal::Pending:
            case OAuth2TokenRefusal::Failure:
                break;
        }
    }

    // The token must reach the network system before the refresh below, which asks for the user it
    // belongs to. Storing it first also means that a failed refresh does not lose it.
    _persistance.Set(DeviceSettings::AccessToken, accessToken, true);
    _network.SetAccessToken(accessToken);
    _sockets.SetHeader(accessToken);
    _log.Info("Access token successfully fetched!");
    auto refreshing = _users.RefreshAsync(token);
    const auto response = co_await refreshing;
    // A cancel at this point only prevents the step change; the token has already been stored and
    // set.
    if (token.IsCancellationRequested()) co_return Outcome::Canceled;
    // The logged-in screen needs somebody to show and to enter with; the stored token stays for a retry.
    if (!response.IsSuccess() || !_users.IsConnected()) {
        _log.Error(std::string(LOGIN_FAILURE));
        co_return Outcome::Failed;
    }
    _auth.NavToStep(AuthStep::LoggedIn);
    co_return Outcome::LoggedIn;
}

// Renewing cancels the previous loop, which may still be sleeping. Two loops can therefore overlap
// for up to one step, and the animation counter decides which of them may hide the line.
void AuthLogInManager::StartLoading() {
    _loadingToken = Ext::Renew(_loadingToken);
    LoadingAsync(_loadingToken->Token()).Forget();
}

void AuthLogInManager::StopLoading() { Ext::CancelAndDispose(_loadingToken); }

Platform::Task<> AuthLogInManager::LoadingAsync(Platform::CancellationToken token) {
    const uint64_t animation = ++_animation;
    if (auto* view = View()) view->ShowLoading(true);
    // Read once per animation, so the text keeps the language it started with.
    const std::string base = _localization.Get(AUTHENTICATING_KEY);
    int dots = 0;
    while (true) {
        // Checked at the top of each pass, so after a cancel the line can stay visible for up to
        // LOADING_STEP_MS, which is 500 ms.
        if (token.IsCancellationRequested()) {
            // A newer animation has shown the loading line again; it is not this one's to hide.
            if (animation != _animation) co_return;
            if (auto* view = View()) view->ShowLoading(false);
            co_return;
        }
        // With dots running 0, 1, 2 and back to 0, the text ends in one, two, three and then again
        // one dot.
        if (auto* view = View()) view->SetLoadingText(base + std::string(static_cast<size_t>(dots + 1), '.'));
        dots = (dots + 1) % 3;
        // Not cut short by the cancel: the token is looked at once per pass.
        auto waiting = Platform::Delay(LOADING_STEP_MS / 1000.0);
        co_await waiting;
    }
}

// Compares origins, not text prefixes, so the page's path plays no part and a longer host name
// that merely starts like an allowed one does not match.
bool AuthLogInManager::IsTrustedVerificationPage(std::string_view url, std::string_view signInHost,
                                                 std::string_view loginRoot, bool isLive) {
    std::string error;
    const auto page = Platform::NetUrl::Parse(url, error);
    if (!page || (page->Scheme != "https" && page->Scheme != "http")) return false;
    // Plain http passes only for a loopback page outside the live build, and such a page must
    // still match one of the roots below.
    if (!page->Secure && (isLive || !page->Loopback)) return false;
    const std::string origin = page->Origin();
    for (const std::string_view root : {signInHost, loginRoot}) {
        // An unset root is skipped, so it allows no page; if both are empty, every page is
        // refused.
        if (root.empty()) continue;
        const auto trusted = WebOrigin(root);
        if (trusted && *trusted == origin) return true;
    }
    return false;
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
