/*
 * Decides whether the current player may mint and offers the way to the wallet setup page. Both
 * answers go through the popup service with localised texts; CanMint also returns its verdict,
 * whereas MpcPopup leaves everything to its buttons.
 */
#include "wallet/RestrictionsService.h"

#include "account/UserService.h"
#include "overlays/popup/PopupService.h"
#include "overlays/webview/WebViewService.h"
#include "shell/localization/LocalizationService.h"
#include "shell/session/UserModel.h"
#include "utils/URLUtils.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "wallet/MintConsts.h"

namespace VMR::Core::Services::Blockchain {

using Extensions = Utils::Extensions::CancellationTokenSourceExtensions;

// Cancels here too, so the token source is ended even when Dispose was not called.
RestrictionsService::~RestrictionsService() { Extensions::CancelAndDispose(_lifeToken); }

void RestrictionsService::Initialize() { _lifeToken = std::make_unique<Platform::CancellationTokenSource>(); }

void RestrictionsService::Dispose() {
    Extensions::CancelAndDispose(_lifeToken);
    _lifeToken.reset();
}

// Level 10 passes and level 9 does not. With no current user the same popup appears and the answer
// is false.
bool RestrictionsService::CanMint() {
    const auto user = _user.CurrentUserRx().Value();
    if (user && user->Level >= MintConsts::MIN_LEVEL_REQIRED_TO_UNLOCK_MINT) return true;
    _popup.Display(_localization.Get("mint/not-level-n"), "", "Ok", nullptr);
    return false;
}

void RestrictionsService::MpcPopup() {
    using Button = Scenes::Context::Popup::PopupButtonTriple;
    // The button captures a copy of the lazy handle instead of this service, and opens the page
    // only when pressed.
    _popup.DisplayVariant(_localization.Get("settings/mpc-wallet/description"), _localization.Get("settings/mpc-wallet/title"),
                          {Button(_localization.Get("common/no"), nullptr, false),
                           Button(_localization.Get("common/yes"), [webView = _webView] { webView->Open(Utils::URLUtils::INIT_WALLET(), {}); },
                                  true)});
}

}  // namespace VMR::Core::Services::Blockchain
