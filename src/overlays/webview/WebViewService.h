#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "overlays/webview/WebViewUtils.h"
#include "platform/di/Di.h"
#include "platform/task/Tasks.h"
#include "shell/prompt/IWebPageOpener.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Navigation {
class NavigationService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}

namespace VMR::Core::Services::WebView {

// The one place that opens web pages: in the system browser, portal pages through the portal's single
// sign-on when someone is signed in.
class WebViewService : public Platform::IDisposable, public Prompt::IWebPageOpener {
public:
    static constexpr std::string_view LOG = "WebViewService";
    static constexpr bool USE_WEBVIEW = false;
    static constexpr std::string_view SCENE = "WebViewScene";
    static constexpr std::string_view LOGIN_CODE_KEY = "login_code";
    static constexpr std::string_view REF_KEY = "ref";

    // The account services belong to the sign-in subsystem and are looked up when used.
    using Inject = Platform::Deps<Navigation::NavigationService, Scenes::Context::Popup::PopupService, Platform::DiContainer>;
    WebViewService(Navigation::NavigationService& nav, Scenes::Context::Popup::PopupService& popup,
                   Platform::DiContainer& container)
        : _nav(&nav), _popup(&popup), _container(&container) {}
    ~WebViewService() override;

    // Returns at once; the portal's sign-on continues in the background.
    virtual void Open(const std::string& url, const std::vector<WebViewUrlParameter>& urlParameters);
    // As Open, with no parameters.
    void OpenPage(const std::string& url) override { Open(url, {}); }
    void OpenUrl(const std::string& url);
    void Close(bool replaceWithExternal);
    void SetUrl(const std::string& url) { _url = url; }
    const std::string& Url() const { return _url; }
    bool IsOpened() const;
    bool MustClearCookies = false;

    void Dispose() override;

    // The entry of this environment, or empty when it is not configured.
    static std::string SsoUrl();

protected:
    // For doubles that only record the calls.
    WebViewService() = default;

private:
    bool IsSignedIn();
    Platform::Task<> OpenPortalAsync(std::string url, std::vector<WebViewUrlParameter> urlParameters,
                                     Platform::CancellationToken token);

    Navigation::NavigationService* _nav = nullptr;
    Scenes::Context::Popup::PopupService* _popup = nullptr;
    Platform::DiContainer* _container = nullptr;
    std::string _url;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Utils::Logging::Log _log{LOG};
};

}  // namespace VMR::Core::Services::WebView
