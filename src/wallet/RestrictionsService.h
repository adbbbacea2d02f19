#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Di.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Services::User {
class UserService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}

namespace VMR::Core::Services::Blockchain {

// The level rule of minting and the prompt to set up the wallet on the portal. Bound as itself only:
// its Initialize and Dispose are never called by the container.
class RestrictionsService : public Platform::IInitializable, public Platform::IDisposable {
public:
    using Inject = Platform::Deps<User::UserService, Scenes::Context::Popup::PopupService, Localization::LocalizationService,
                                  Platform::Lazy<WebView::WebViewService>>;
    RestrictionsService(User::UserService& user, Scenes::Context::Popup::PopupService& popup, Localization::LocalizationService& localization,
                        Platform::Lazy<WebView::WebViewService> webView)
        : _user(user), _popup(popup), _localization(localization), _webView(std::move(webView)) {}
    ~RestrictionsService() override;

    void Initialize() override;
    void Dispose() override;

    // True from the minting level on; below it the player is told so and the answer is false.
    bool CanMint();
    void MpcPopup();

private:
    User::UserService& _user;
    Scenes::Context::Popup::PopupService& _popup;
    Localization::LocalizationService& _localization;
    Platform::Lazy<WebView::WebViewService> _webView;
    std::unique_ptr<Platform::CancellationTokenSource> _lifeToken;
};

}  // namespace VMR::Core::Services::Blockchain
