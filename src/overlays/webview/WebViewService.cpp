/*
 * Decides how a link reaches the system browser. Open sends an ordinary page straight out with its
 * parameters, while a portal page for a signed-in user first fetches a login code in the
 * background and then goes through the sign-on entry. The address kept in _url is separate from
 * this: it is set through SetUrl, read by IsOpened and dropped by Close, and Open does not touch
 * it.
 */
#include "overlays/webview/WebViewService.h"

#include "contracts/helpers/StringUtils.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/ILoginCodeSource.h"
#include "platform/app/Application.h"
#include "platform/browser/SystemBrowser.h"
#include "shell/navigation/NavigationService.h"
#include "shell/session/AccountSource.h"
#include "systems/device/PlatformSystem.h"
#include "utils/URLUtils.h"
#include "utils/env/EnvUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::WebView {

using Utils::Extensions::CancellationTokenSourceExtensions;

namespace {
constexpr std::string_view LOCKED_MESSAGE = "Unavailable during external test.";
constexpr std::string_view LOCKED_TITLE = "Warning";
constexpr std::string_view LOCKED_BUTTON = "Ok";

// AddParameters takes optional entries; here each one is present, so none is skipped.
std::vector<std::optional<WebViewUrlParameter>> Present(const std::vector<WebViewUrlParameter>& parameters) {
    return {parameters.begin(), parameters.end()};
}
}  // namespace

WebViewService::~WebViewService() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

void WebViewService::Dispose() { CancellationTokenSourceExtensions::CancelAndDispose(_token); }

bool WebViewService::IsOpened() const { return !Utils::StringUtils::IsBlank(_url); }

// Puts the environment name in place of the first "{0}", which is 3 characters long: "a-{0}-b"
// with the name "x" gives "a-x-b". A format without the slot is returned as it is, so an empty one
// stays empty, which OpenPortalAsync tests for.
std::string WebViewService::SsoUrl() {
    std::string format = Utils::URLUtils::Links().SsoUrlFormat;
    const size_t slot = format.find("{0}");
    if (slot != std::string::npos) format.replace(slot, 3, Utils::Env::EnvUtils::GetEnvName());
    return format;
}

// The account is looked up on each call, so a sign-in or sign-out between two links counts. No
// container or no registered account means not signed in.
bool WebViewService::IsSignedIn() {
    auto* account = _container ? _container->TryResolve<User::ISignedInAccount>() : nullptr;
    return account && account->SignedInUuid().has_value();
}

void WebViewService::Open(const std::string& url, const std::vector<WebViewUrlParameter>& urlParameters) {
    // Judged on the address as the browser will read it: a raw space must not hide a portal page.
    const bool isPortal = Utils::URLUtils::IsPortalRelated(WebViewUtils::EscapeUriString(url));
    // Checked before the sign-in, so on this environment portal pages stay shut for everyone;
    // other pages still open.
    if (isPortal && Utils::Env::EnvUtils::IsDev4()) {
        if (_popup) _popup->Display(std::string(LOCKED_MESSAGE), std::string(LOCKED_TITLE), std::string(LOCKED_BUTTON), nullptr);
        return;
    }
    // Without a signed-in account a portal page falls through and opens like any other page.
    if (isPortal && IsSignedIn()) {
        // A newer portal link replaces one still waiting for its code.
        _token = CancellationTokenSourceExtensions::Renew(_token);
        OpenPortalAsync(url, urlParameters, _token->Token()).Forget();
        return;
    }
    OpenUrl(WebViewUtils::AddParameters(url, false, Present(urlParameters)));
}

void WebViewService::OpenUrl(const std::string& url) {
    _log.Info("Will open URL : " + WebViewUtils::Loggable(url));
    Platform::SystemBrowser::OpenUrl(WebViewUtils::EscapeUriString(url));
}

// The arguments are taken by value because Open forgets the task and returns: references to its
// caller's strings could dangle once the coroutine is suspended.
Platform::Task<> WebViewService::OpenPortalAsync(std::string url, std::vector<WebViewUrlParameter> urlParameters,
                                                 Platform::CancellationToken token) {
    std::optional<std::string> code;
    if (auto* auth = _container->TryResolve<Network::Auth::ILoginCodeSource>()) {
        try {
            auto request = auth->GetLoginCodeAsync(token);
            code = co_await request;
        } catch (const Platform::OperationCanceledException&) {
            code.reset();
        }
    } else {
        _log.Error("No sign-in service to ask for a login code");
    }
    // Superseded by a newer link, or the client is closing: that one opens, this one does not.
    if (token.IsCancellationRequested()) co_return;
    // A missing code does not stop the opening: the entry is then called with an empty login code.
    const std::string entry = SsoUrl();
    if (entry.empty()) {
        _log.Error("The single sign-on entry is not configured; the page opens without it");
        OpenUrl(WebViewUtils::AddParameters(url, false, Present(urlParameters)));
        co_return;
    }
    // The whole page address, parameters included, becomes the single value of REF_KEY. Encoding
    // keeps its own marks from splitting the outer query: "p" with a=1 becomes "p?a=1" and travels
    // as "ref=p%3Fa%3D1".
    const std::string returnAddress = WebViewUtils::AddParameters(url, false, Present(urlParameters));
    const std::string target = WebViewUtils::AddParameters(
        entry, false,
        {WebViewUrlParameter{std::string(LOGIN_CODE_KEY), code.value_or("")},
         WebViewUrlParameter{std::string(REF_KEY), returnAddress}});
    // Carries a one-time code: never logged.
    Platform::SystemBrowser::OpenUrl(target);
}

void WebViewService::Close(bool replaceWithExternal) {
    auto* platform = _container ? _container->TryResolve<Systems::Device::PlatformSystem>() : nullptr;
    const bool mobile = platform && platform->DevicePlatform() == Systems::Device::PlatformType::Mobile;
    // The scene is removed only on a mobile device outside the editor; the address below is
    // dropped in each case.
    if (mobile && !Platform::Application::IsEditor() && _nav) _nav->RemoveTransitionSceneAsync(std::string(SCENE)).Forget();
    // Taken out before clearing, so IsOpened() is already false when the external browser is asked
    // to open the page.
    const std::string previous = std::move(_url);
    _url.clear();
    if (replaceWithExternal) Platform::SystemBrowser::OpenUrl(WebViewUtils::EscapeUriString(previous));
}

}  // namespace VMR::Core::Services::WebView
