/*
 * Watches the results of network requests and, when one reports a KYC error, shows a popup whose
 * button opens the portal page. The handler is active from Initialize until Dispose.
 */
#include "shell/kyc/KYCService.h"

#include "net/NetworkSystem.h"
#include "shell/localization/LocalizationService.h"
#include "shell/prompt/IPopupPresenter.h"
#include "shell/prompt/IWebPageOpener.h"
#include "utils/URLUtils.h"

namespace VMR::Core::Services::KYC {

using Systems::Network::RequestResult;

void KYCService::Initialize() {
    _sub = _net.ResultEvent().Subscribe([this](const RequestResult& result) {
        if (result == RequestResult::KycError) ShowPrompt();
    });
}

// The handler captures this service, so it must be detached before the service goes.
void KYCService::Dispose() { _sub.Dispose(); }

void KYCService::ShowPrompt() {
    // The popup may outlive the service; the guard keeps a late press from reaching a destroyed
    // object.
    const std::vector<Prompt::IPopupPresenter::Button> buttons = {{_localization.Get("common/ok"), Platform::WhileAlive(*this, [this] { OpenPortal(); })}};
    _popup.Display(_localization.Get("error/user-verified-required"), _localization.Get("common/error"), buttons);
}

void KYCService::OpenPortal() {
    const std::string portal = Utils::URLUtils::PORTAL();
    // A misconfigured root must not send the portal's sign-on anywhere else.
    if (!Utils::URLUtils::IsPortalRelated(portal)) {
        _log.Error("The portal address is not the portal's origin; nothing opened");
        return;
    }
    _webView.OpenPage(portal);
}

}  // namespace VMR::Core::Services::KYC
