/*
 * Gives the lobby logic one object for the whole bar: click streams come out, display state goes
 * in. Nothing here reacts to a click by itself, so the listener has to call the matching setter,
 * for instance SetReady after a ready click. SetParts should come before the streams are asked
 * for, as they are taken from the parts held at that moment.
 */
#pragma once

#include <string>

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/task/Tasks.h"

namespace VMR::Platform {
class Button;
class Text;
}  // namespace VMR::Platform
namespace VMR::Core::Scenes::Common::UI {
class AnimatedCanvasGroup;
}

namespace VMR::Core::Scenes::Transition::Lobby::Settings::View {

class LobbyStateCodeWidget;

// The room's bar: the code, the role, the ready and cancel-ready buttons, the settings and spectators buttons.
class LobbyStateController : public Platform::Behaviour {
public:
    struct Parts {
        Platform::Handle<Common::UI::AnimatedCanvasGroup> Group;
        Platform::Handle<Platform::Button> ReadyButton;
        Platform::Handle<Platform::Button> CancelReadyButton;
        Platform::Handle<Platform::Button> SettingsButton;
        Platform::Handle<Platform::Button> SpectatorsButton;
        Platform::Handle<Platform::Text> RoleText;
        Platform::Handle<LobbyStateCodeWidget> Code;
    };

    LobbyStateController() = default;
    // Copies the part handles only. They name the source's parts until RemapReferences has run on
    // the copy.
    LobbyStateController(const LobbyStateController& other) : Platform::Behaviour(other), _parts(other._parts) {}

    void SetParts(Parts parts) { _parts = std::move(parts); }
    const Parts& GetParts() const { return _parts; }

    Platform::Observable<Platform::Unit> ReadyEvent() const;
    Platform::Observable<Platform::Unit> CancelReadyEvent() const;
    Platform::Observable<Platform::Unit> SettingsEvent() const;
    Platform::Observable<Platform::Unit> SpectatorsEvent() const;
    Platform::Observable<Platform::Unit> CodeEvent() const;

    bool IsVisible() const;
    void SetVisible(bool isVisible);
    // Read from the code widget, so it turns false again after each SetCode; false as well when
    // there is no widget.
    bool IsCodeRevealed() const;
    // Shown in groups of three digits, covered.
    void SetCode(const std::string& code);
    void SetCodeRevealed(bool isRevealed);
    void SetReadyButtonVisible(bool isVisible);
    void SetReadyButtonInteractable(bool isInteractable);
    // Changes which of the two buttons is active and leaves their interactable setting alone.
    void SetReady(bool isReady);
    void SetSettingsButtonsVisibles(bool areVisibles);
    void SetRoleText(const std::string& text);

protected:
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Parts _parts;
};

}  // namespace VMR::Core::Scenes::Transition::Lobby::Settings::View
