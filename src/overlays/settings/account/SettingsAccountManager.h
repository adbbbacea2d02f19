/*
 * Declares the logic behind the account section, working on injected references. Initialize
 * subscribes to the views, and the private methods are the handlers that those subscriptions call.
 * The subscriptions sit in one disposable that Dispose and the destructor both release.
 */
#pragma once

#include <string_view>

#include "overlays/settings/account/AccountAction.h"
#include "platform/di/Di.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::User {
class ISignedInAccount;
}
namespace VMR::Core::Scenes::Context::Popup {
class PopupService;
}
namespace VMR::Core::Services::Localization {
class LocalizationService;
}
namespace VMR::Core::Services::Network::Auth {
class ISignOut;
}
namespace VMR::Core::Services::Duel {
class IDuelStatus;
}
namespace VMR::Core::Services::WebView {
class WebViewService;
}

namespace VMR::Core::Scenes::Transition::Settings {

class SettingsController;

// The signed-in account: its identifier, the portal, log-out, and the deactivation or deletion request.
// No request for those two exists in the client, so a confirmed one is made on the portal.
class SettingsAccountManager : public Platform::IInitializable, public Platform::IDisposable {
public:
    // Label of the confirming button in the log-out dialog, used as it stands and not looked up in
    // the localization.
    static constexpr std::string_view OK = "Ok";

    using Inject = Platform::Deps<Services::User::ISignedInAccount, Context::Popup::PopupService, Services::Localization::LocalizationService,
                                  Services::Network::Auth::ISignOut, Services::Duel::IDuelStatus,
                                  Services::WebView::WebViewService, SettingsController>;
    // The references are stored without ownership, so the services and the controller must outlive
    // this object's subscriptions.
    SettingsAccountManager(Services::User::ISignedInAccount& account, Context::Popup::PopupService& popup,
                           Services::Localization::LocalizationService& localization, Services::Network::Auth::ISignOut& signOut,
                           Services::Duel::IDuelStatus& duel, Services::WebView::WebViewService& webView, SettingsController& ctrl)
        : _account(account), _popup(popup), _localization(localization), _signOut(signOut), _duel(duel), _webView(webView), _ctrl(ctrl) {}
    // Covers an object destroyed without a Dispose call; the handlers capture this and must not
    // outlive it.
    ~SettingsAccountManager() override { _disposables.Dispose(); }

    // Meant to run once per instance: a second run would subscribe again, and one click would then
    // be handled twice.
    void Initialize() override;
    void Dispose() override { _disposables.Dispose(); }

private:
    void OpenPortal();
    void AskLogout();
    void CopyProfileId();
    // Shows a dialog worded for the action; the portal opens only when its action button is
    // pressed, and cancel changes nothing.
    void ConfirmAction(AccountAction action);

    Services::User::ISignedInAccount& _account;
    Context::Popup::PopupService& _popup;
    Services::Localization::LocalizationService& _localization;
    Services::Network::Auth::ISignOut& _signOut;
    Services::Duel::IDuelStatus& _duel;
    Services::WebView::WebViewService& _webView;
    // Supplies the section and the choice popup, either of which can be null and is tested before
    // use.
    SettingsController& _ctrl;
    Platform::CompositeDisposable _disposables;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
