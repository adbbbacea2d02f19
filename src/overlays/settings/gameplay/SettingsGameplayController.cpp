/*
 * Puts three booleans into toggles and returns the changes of each toggle as its own stream.
 * Nothing is stored here; the subscriber decides what a change means. SetParts must run before the
 * values are set or the streams requested.
 */
#include "overlays/settings/gameplay/SettingsGameplayController.h"

#include "overlays/settings/SettingsViewStreams.h"
#include "platform/engine/GameObject.h"
#include "ui/widgets/CustomToggle.h"

namespace VMR::Core::Scenes::Transition::Settings {

SettingsGameplayController::SettingsGameplayController() = default;
SettingsGameplayController::~SettingsGameplayController() = default;

// The three toggles share one type, so only the argument order, the same as in Set, ties each to
// its option.
void SettingsGameplayController::SetParts(UI::CustomToggle& muteOpponents, UI::CustomToggle& landmarks,
                                          UI::CustomToggle& captureIndicator) {
    _muteOpponents = muteOpponents;
    _landmarks = landmarks;
    _captureIndicator = captureIndicator;
}

// A toggle that is gone is skipped and the remaining ones are still set.
void SettingsGameplayController::Set(bool muteOpponent, bool landmarks, bool captureIndicator) {
    if (auto* toggle = _muteOpponents.Get()) toggle->SetChecked(muteOpponent);
    if (auto* toggle = _landmarks.Get()) toggle->SetChecked(landmarks);
    if (auto* toggle = _captureIndicator.Get()) toggle->SetChecked(captureIndicator);
}

Platform::Observable<bool> SettingsGameplayController::MuteOpponents() const {
    return SettingsViewStreams::ToggleChanges(_muteOpponents);
}
Platform::Observable<bool> SettingsGameplayController::Landmarks() const { return SettingsViewStreams::ToggleChanges(_landmarks); }
Platform::Observable<bool> SettingsGameplayController::CaptureIndicator() const {
    return SettingsViewStreams::ToggleChanges(_captureIndicator);
}

// Switches off this component's own game object, which takes the objects below it along.
void SettingsGameplayController::Disable() { GetGameObject().SetActive(false); }

}  // namespace VMR::Core::Scenes::Transition::Settings
