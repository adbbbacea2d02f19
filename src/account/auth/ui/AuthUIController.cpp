/*
 * Moves the sign-in scene from screen to screen and fills in its footer. A step sends a show or a
 * hide to each bound screen under one shared token; renewing that token ends the fades of the step
 * before, and destroying the view cancels the last ones.
 */
#include "account/auth/ui/AuthUIController.h"

#include "account/auth/ui/AuthDownloadUIController.h"
#include "account/auth/ui/AuthLanguageUIController.h"
#include "account/auth/ui/AuthLogInUIController.h"
#include "account/auth/ui/AuthLoggedInUIController.h"
#include "account/auth/ui/AuthTosUIController.h"
#include "platform/ui/Text.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

using Logic::AuthStep;
using Ext = Utils::Extensions::CancellationTokenSourceExtensions;

AuthUIController::~AuthUIController() = default;

void AuthUIController::SetFooter(Platform::GameObject& startContainer, Platform::Text& versionText,
                                 Platform::Text& copyrightText) {
    _startContainer = startContainer;
    _versionText = versionText;
    _copyrightText = copyrightText;
}

void AuthUIController::ShowStep(AuthStep step) {
    // Renewed before any new fade starts: a leftover hide and a new show would otherwise both
    // write the same group's alpha.
    _showToken = Ext::Renew(_showToken);
    const auto token = _showToken->Token();
    if (auto* start = _startContainer.Get()) start->SetActive(false);
    // Turning the handles' pointers into AuthStepView pointers needs the full screen types, hence
    // the includes above.
    const std::pair<AuthStepView*, AuthStep> screens[] = {
        {Language.Get(), AuthStep::Language}, {TOS.Get(), AuthStep::TOS},           {Download.Get(), AuthStep::Download},
        {LogIn.Get(), AuthStep::LogIn},       {LoggedIn.Get(), AuthStep::LoggedIn},
    };
    for (const auto& [screen, shownAt] : screens) {
        // Not awaited, so the screens fade side by side. For Download, that screen gets true and
        // the rest get false.
        if (screen) screen->ShowAsync(step == shownAt, token).Forget();
    }
}

void AuthUIController::SetVersion(const std::string& text) {
    if (auto* version = _versionText.Get()) version->SetText(text);
}

void AuthUIController::SetCopyright(const std::string& text) {
    if (auto* copyright = _copyrightText.Get()) copyright->SetText(text);
}

void AuthUIController::OnDestroy() { Ext::CancelAndDispose(_showToken); }

}  // namespace VMR::Core::Scenes::Main::Auth::UI
