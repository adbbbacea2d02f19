/*
 * Declares a view of three independent switches. The caller sets the parts, then either fills in
 * the values and subscribes to the changes, or hides the section with Disable.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"

namespace VMR::Core::UI {
class CustomToggle;
}

namespace VMR::Core::Scenes::Transition::Settings {

// Three duel options of the signed-in account; each toggle reports its changes.
class SettingsGameplayController : public Platform::Behaviour {
public:
    SettingsGameplayController();
    SettingsGameplayController(const SettingsGameplayController&) = delete;
    ~SettingsGameplayController() override;

    void SetParts(UI::CustomToggle& muteOpponents, UI::CustomToggle& landmarks, UI::CustomToggle& captureIndicator);

    // Three bools in a row are easy to mix up: they follow the order of SetParts, so Set(false,
    // false, true) turns on only the capture indicator.
    void Set(bool muteOpponent, bool landmarks, bool captureIndicator);
    Platform::Observable<bool> MuteOpponents() const;
    Platform::Observable<bool> Landmarks() const;
    Platform::Observable<bool> CaptureIndicator() const;
    // Hides the section.
    void Disable();

private:
    // Empty until SetParts has run, and tested by Set before use.
    Platform::Handle<UI::CustomToggle> _muteOpponents;
    Platform::Handle<UI::CustomToggle> _landmarks;
    Platform::Handle<UI::CustomToggle> _captureIndicator;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
