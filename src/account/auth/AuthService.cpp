/*
 * Runs the two player questions as coroutines that finish once SetCurrentLanguage or
 * SetTOSConfirmed has filled the matching slot.
 */
#include "account/auth/AuthService.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

Platform::Task<AuthService::LanguageCode> AuthService::SelectLanguageAsync(Platform::CancellationToken token) {
    // Cleared before the event goes out, so an old answer cannot end the wait and a subscriber
    // that answers at once is still heard.
    _selectedLanguage.reset();
    _selectLanguageEvent.OnNext(Platform::Unit{});
    auto answered = Platform::WaitUntil([this] { return _selectedLanguage.has_value(); }, token);
    co_await answered;
    // Set only when a question is answered; SetCurrentLanguage alone leaves it as it was.
    LanguageForUpdateUser = *_selectedLanguage;
    co_return *_selectedLanguage;
}

void AuthService::SetCurrentLanguage(LanguageCode code) {
    _selectedLanguage = code;
    _currentLanguageRx.SetValue(code);
}

Platform::Task<bool> AuthService::ConfirmTOSAsync(bool displayReturn, Platform::CancellationToken token) {
    _isTOSConfirmed.reset();
    _displayTOSEvent.OnNext(displayReturn);
    auto answered = Platform::WaitUntil([this] { return _isTOSConfirmed.has_value(); }, token);
    co_await answered;
    co_return *_isTOSConfirmed;
}

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
