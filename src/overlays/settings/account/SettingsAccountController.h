/*
 * Declares a view without logic of its own: clicks come out as streams and the identifier goes in
 * as finished text. The caller sets the parts first and then either fills the section and
 * subscribes, or hides it with Disable.
 */
#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"

namespace VMR::Platform {
class Button;
class Text;
}  // namespace VMR::Platform

namespace VMR::Core::Scenes::Transition::Settings {

// The signed-in account: its identifier (a tap copies it) and the edit, log-out and deactivation buttons.
class SettingsAccountController : public Platform::Behaviour {
public:
    // Parts may stay null: a missing button makes its event silent, and a missing label makes
    // SetProfileId do nothing.
    struct Parts {
        Platform::Button* EditButton = nullptr;
        Platform::Button* LogoutButton = nullptr;
        Platform::Button* DeactivateButton = nullptr;
        Platform::Button* ProfileIdButton = nullptr;
        Platform::Text* ProfileIdTxt = nullptr;
    };

    SettingsAccountController();
    SettingsAccountController(const SettingsAccountController&) = delete;
    ~SettingsAccountController() override;

    void SetParts(const Parts& parts);

    // The four events look up their button at the call. A subscription made before SetParts
    // therefore does not pick up the button set later.
    Platform::Observable<Platform::Unit> EditEvent() const;
    Platform::Observable<Platform::Unit> LogoutEvent() const;
    Platform::Observable<Platform::Unit> DeactivateEvent() const;
    Platform::Observable<Platform::Unit> ProfileIdEvent() const;
    // Hides the section.
    void Disable();
    void SetProfileId(const std::string& text);

private:
    // Filled by SetParts and tested with Get before use, so a widget that is gone is skipped.
    Platform::Handle<Platform::Button> _editButton;
    Platform::Handle<Platform::Button> _logoutButton;
    Platform::Handle<Platform::Button> _deactivateButton;
    Platform::Handle<Platform::Button> _profileIdButton;
    Platform::Handle<Platform::Text> _profileIdTxt;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
