#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

// A registration form: a name and a mail address, return and confirm. The scene carries it, but no flow
// shows it or listens to it.
class AuthRegisterUIController : public Platform::Behaviour {
public:
    Platform::Handle<Platform::InputField> UsernameInput;
    Platform::Handle<Platform::InputField> EmailInput;

    void SetButtons(Platform::Button& returnButton, Platform::Button& confirmButton);

    Platform::Observable<Platform::Unit> ReturnEvent() const;
    Platform::Observable<Platform::Unit> ConfirmEvent() const;
    void SetConfirmInteractable(bool on);

private:
    Platform::Handle<Platform::Button> _returnBtn;
    Platform::Handle<Platform::Button> _confirmBtn;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
