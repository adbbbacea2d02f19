/*
 * Fills the gameplay toggles from the account settings and stores each change they report. These
 * values are kept per account, so without a signed-in account the section is hidden and nothing is
 * read or subscribed to.
 */
#include "overlays/settings/gameplay/SettingsGameplayManager.h"

#include "overlays/settings/SettingsController.h"
#include "overlays/settings/gameplay/SettingsGameplayController.h"
#include "shell/persistance/PersistanceService.h"
#include "shell/session/AccountSource.h"

namespace VMR::Core::Scenes::Transition::Settings {

using AccountSettings = Services::Persistance::PersistanceService::AccountSettings;

void SettingsGameplayManager::Initialize() {
    SettingsGameplayController* view = _ctrl.Gameplay();
    if (!view) return;
    if (!_account.SignedInUuid()) {
        view->Disable();
        return;
    }
    // Shown before subscribing. With nothing stored, muting and landmarks start off and the
    // capture indicator starts on.
    view->Set(_persistance.GetBool(AccountSettings::MuteOpponents, false), _persistance.GetBool(AccountSettings::ShowLandmarks, false),
              _persistance.GetBool(AccountSettings::CaptureIndicator, true));
    // Each toggle writes only its own setting, so a change to one leaves the other two stored
    // values untouched.
    _disposables.Add(view->MuteOpponents().Subscribe([this](const bool& value) { _persistance.Set(AccountSettings::MuteOpponents, value, true); }));
    _disposables.Add(view->Landmarks().Subscribe([this](const bool& value) { _persistance.Set(AccountSettings::ShowLandmarks, value, true); }));
    _disposables.Add(view->CaptureIndicator().Subscribe(
        [this](const bool& value) { _persistance.Set(AccountSettings::CaptureIndicator, value, true); }));
}

}  // namespace VMR::Core::Scenes::Transition::Settings
