#pragma once

#include <optional>

#include "account/auth/AuthStep.h"
#include "contracts/common/CommonEnums.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Core::Scenes::Main::Auth::Logic {

// The sign-in scene's shared state: the step on screen and the two questions put to the player. A
// question clears its answer slot, asks its screen to open, and polls the slot once per frame; only the
// managers that react to the questions change the step.
class AuthService {
public:
    using LanguageCode = DTO::TcgCommon::LanguageCode;

    Platform::ReadOnlyReactiveProperty<std::optional<AuthStep>> CurrentStepRx() const { return _currentStepRx.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<LanguageCode> CurrentLanguageRx() const { return _currentLanguageRx.AsReadOnly(); }
    Platform::Observable<Platform::Unit> SelectLanguageEvent() const { return _selectLanguageEvent.AsObservable(); }
    // The flag says whether the terms screen offers its return button.
    Platform::Observable<bool> DisplayTOSEvent() const { return _displayTOSEvent.AsObservable(); }

    // The language chosen in this scene, sent to the server on entering the app.
    std::optional<LanguageCode> LanguageForUpdateUser;

    void NavToStep(AuthStep step) { _currentStepRx.SetValue(step); }

    Platform::Task<LanguageCode> SelectLanguageAsync(Platform::CancellationToken token);
    void SetCurrentLanguage(LanguageCode code);

    Platform::Task<bool> ConfirmTOSAsync(bool displayReturn, Platform::CancellationToken token);
    // True for accept, false for return.
    void SetTOSConfirmed(bool state) { _isTOSConfirmed = state; }

private:
    Platform::ReactiveProperty<std::optional<AuthStep>> _currentStepRx{std::nullopt};
    Platform::ReactiveProperty<LanguageCode> _currentLanguageRx{static_cast<LanguageCode>(0)};
    Platform::Subject<Platform::Unit> _selectLanguageEvent;
    Platform::Subject<bool> _displayTOSEvent;
    std::optional<LanguageCode> _selectedLanguage;
    std::optional<bool> _isTOSConfirmed;
};

}  // namespace VMR::Core::Scenes::Main::Auth::Logic
