/*
 * Connects the account section and its choice popup to the dialog, web view and sign-out services.
 * Initialize hides the choice popup, then either disables the section or fills it and subscribes
 * to its events. Deactivation goes through two questions: the button shows the choice popup, and
 * its confirmed action reaches ConfirmAction, which asks again before the portal opens. Logging
 * out asks once, while the edit button opens the portal directly.
 */
#include "overlays/settings/account/SettingsAccountManager.h"

#include <string>
#include <vector>

#include "cards/IDuelStatus.h"
#include "overlays/popup/PopupService.h"
#include "overlays/settings/SettingsController.h"
#include "overlays/settings/account/ISignOut.h"
#include "overlays/settings/account/SettingsAccountActionPopupController.h"
#include "overlays/settings/account/SettingsAccountController.h"
#include "overlays/webview/WebViewService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/session/AccountSource.h"
#include "utils/ClipboardUtils.h"
#include "utils/URLUtils.h"

namespace VMR::Core::Scenes::Transition::Settings {

using Context::Popup::PopupButtonTriple;

void SettingsAccountManager::Initialize() {
    SettingsAccountActionPopupController* actionPopup = _ctrl.AccountActionPopup();
    // Comes before the early returns, so the popup is closed even when the section is missing or
    // disabled.
    if (actionPopup) actionPopup->Hide();
    SettingsAccountController* view = _ctrl.Account();
    if (!view) return;
    const auto uuid = _account.SignedInUuid();
    // The section is hidden when nobody is signed in or a duel has started. This is tested only
    // here, so the handlers below are not connected if either state changes later.
    if (!uuid || _duel.IsDuelStarted()) {
        view->Disable();
        return;
    }
    view->SetProfileId(*uuid);
    _disposables.Add(view->EditEvent().Subscribe([this](const Platform::Unit&) { OpenPortal(); }));
    _disposables.Add(view->LogoutEvent().Subscribe([this](const Platform::Unit&) { AskLogout(); }));
    // The popup is looked up again at each click, so nothing happens if the controller no longer
    // supplies one.
    _disposables.Add(view->DeactivateEvent().Subscribe([this](const Platform::Unit&) {
        if (SettingsAccountActionPopupController* popup = _ctrl.AccountActionPopup()) popup->Show();
    }));
    _disposables.Add(view->ProfileIdEvent().Subscribe([this](const Platform::Unit&) { CopyProfileId(); }));
    if (actionPopup) _disposables.Add(actionPopup->ConfirmEvent().Subscribe([this](const AccountAction& action) { ConfirmAction(action); }));
}

// Signed in, the portal opens through its single sign-on.
void SettingsAccountManager::OpenPortal() { _webView.Open(Utils::URLUtils::PORTAL(), {}); }

void SettingsAccountManager::AskLogout() {
    // The dialog can stay open longer than this manager lives, so its button captures the sign-out
    // service and not this.
    auto* auth = &_signOut;
    _popup.DisplayVariant(_localization.Get("profile/logout/message"), _localization.Get("profile/logout/title"),
                          {PopupButtonTriple{_localization.Get("common/cancel"), nullptr, false},
                           PopupButtonTriple{std::string(OK), [auth] { auth->Logout(); }, true}});
}

void SettingsAccountManager::CopyProfileId() {
    // Read again at the tap, so the copied value is the current account's even if the label was
    // filled earlier; signed out, the clipboard is left alone.
    const auto uuid = _account.SignedInUuid();
    if (!uuid) return;
    Utils::ClipboardUtils::Set(*uuid);
}

void SettingsAccountManager::ConfirmAction(AccountAction action) {
    // The prefix picks all three texts. Delete, for instance, reads
    // settings/delete-account/message, and title and action under the same path. The choice
    // affects only the wording: both actions open the same portal address.
    const std::string prefix = action == AccountAction::Delete ? "settings/delete-account/" : "settings/disable-account/";
    // The popup outlives the section: the button holds the global service, never the manager.
    auto* webView = &_webView;
    _popup.DisplayVariant(_localization.Get(prefix + "message"), _localization.Get(prefix + "title"),
                          {PopupButtonTriple{_localization.Get("common/cancel"), nullptr, false},
                           PopupButtonTriple{_localization.Get(prefix + "action"),
                                             [webView] { webView->Open(Utils::URLUtils::PORTAL(), {}); }, true}});
}

}  // namespace VMR::Core::Scenes::Transition::Settings
