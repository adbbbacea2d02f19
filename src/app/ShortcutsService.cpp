/*
 * Turns key releases into calls on the application's services, once per Tick. Logout, reconnect
 * and the settings are plain calls, while pause and resume run as tasks that Tick starts and
 * doesn't wait for. Those tasks share one cancellation source, made on first use and cancelled by
 * Dispose or the destructor.
 */
#include "app/ShortcutsService.h"

#include "account/AuthNetServiceV2.h"
#include "account/ReconnectionService.h"
#include "duel/client/DuelFacade.h"
#include "overlays/layout/LayoutService.h"
#include "overlays/loading/LoadingService.h"
#include "overlays/settings/SettingsService.h"
#include "platform/app/Input.h"
#include "shell/navigation/NavigationService.h"
#include "shell/navigation/SceneUtils.h"
#include "utils/extensions/BooleanExtensions.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Services::Shortcuts {

using Platform::Input;
using Platform::KeyCode;

ShortcutsService::~ShortcutsService() { Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token); }

// The reset leaves _token null, so a later SharedToken call makes a new source instead of handing
// out a cancelled one.
void ShortcutsService::Dispose() {
    Utils::Extensions::CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
}

Platform::CancellationToken ShortcutsService::SharedToken() {
    if (!_token) _token = std::make_unique<Platform::CancellationTokenSource>();
    return _token->Token();
}

// The else-if order sets the priority: F9 and F5 released in the same frame only log out. F9 and
// F5 ignore modifiers, whereas F7 and F8 need Ctrl and Shift still held in the frame the key comes
// up.
void ShortcutsService::Tick() {
    if (_facade.IsReconnecting()) return;
    const bool control = Input::GetKey(KeyCode::LeftControl) || Input::GetKey(KeyCode::RightControl);
    const bool shift = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift);
    if (Input::GetKeyUp(KeyCode::F9)) {
        _layout.ShowFooter(nullptr);
        _loading.Hide();
        _auth.Logout();
    } else if (Input::GetKeyUp(KeyCode::F5)) {
        _reconnection.Reconnect();
    } else if (Input::GetKeyUp(KeyCode::Escape) && _nav.CurrentSceneName() == Navigation::SceneUtils::AUTH_SCENE) {
        _settings.Open();
    } else if (control && shift && Input::GetKeyUp(KeyCode::F7)) {
        PauseAsync(SharedToken()).Forget();
    } else if (control && shift && Input::GetKeyUp(KeyCode::F8)) {
        ResumeAsync(SharedToken()).Forget();
    }
}

// The result is only logged. _log is used after the wait, so the service must still exist when the
// task resumes.
Platform::Task<> ShortcutsService::PauseAsync(Platform::CancellationToken token) {
    const bool result = co_await _facade.PauseDuelAsync(token);
    _log.Info("Pause call result : " + Utils::Extensions::BooleanExtensions::AsStatus(result));
}

Platform::Task<> ShortcutsService::ResumeAsync(Platform::CancellationToken token) {
    const bool result = co_await _facade.ResumeDuelAsync(token);
    _log.Info("Resume call result : " + Utils::Extensions::BooleanExtensions::AsStatus(result));
}

}  // namespace VMR::Core::Services::Shortcuts
