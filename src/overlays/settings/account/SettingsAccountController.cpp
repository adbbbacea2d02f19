/*
 * Turns the buttons of the account section into click streams and shows the identifier. A stream
 * is built from the stored handle when its event method is called, so SetParts must come before
 * any subscription. What a click leads to is left to the subscriber.
 */
#include "overlays/settings/account/SettingsAccountController.h"

#include "overlays/settings/SettingsViewStreams.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace VMR::Core::Scenes::Transition::Settings {

using namespace Platform;

namespace {

// A button that is unset or gone gives a stream without clicks, so callers can subscribe without
// testing for it.
Observable<Unit> Clicks(const Handle<Button>& button) {
    if (Button* live = button.Get()) return live->OnClickAsObservable();
    return SettingsViewStreams::Never<Unit>();
}

}  // namespace

SettingsAccountController::SettingsAccountController() = default;
SettingsAccountController::~SettingsAccountController() = default;

void SettingsAccountController::SetParts(const Parts& parts) {
    _editButton = parts.EditButton;
    _logoutButton = parts.LogoutButton;
    _deactivateButton = parts.DeactivateButton;
    _profileIdButton = parts.ProfileIdButton;
    _profileIdTxt = parts.ProfileIdTxt;
}

Observable<Unit> SettingsAccountController::EditEvent() const { return Clicks(_editButton); }
Observable<Unit> SettingsAccountController::LogoutEvent() const { return Clicks(_logoutButton); }
Observable<Unit> SettingsAccountController::DeactivateEvent() const { return Clicks(_deactivateButton); }
Observable<Unit> SettingsAccountController::ProfileIdEvent() const { return Clicks(_profileIdButton); }

// Switches off the game object that carries this component, not the single buttons.
void SettingsAccountController::Disable() { GetGameObject().SetActive(false); }

void SettingsAccountController::SetProfileId(const std::string& text) {
    if (Text* label = _profileIdTxt.Get()) label->SetText(text);
}

}  // namespace VMR::Core::Scenes::Transition::Settings
