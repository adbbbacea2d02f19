#pragma once

#include "platform/engine/Engine.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Unit.h"
#include "platform/ui/Button.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

// A simpler root view with a single sign-in button. No installer binds it and no manager observes it.
class AuthUIControllerV2 : public Platform::Behaviour {
public:
    void SetButton(Platform::Button& button) { _btn = button; }
    Platform::Observable<Platform::Unit> LoginEvent() const {
        auto* button = _btn.Get();
        return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
    }

private:
    Platform::Handle<Platform::Button> _btn;
};

}  // namespace VMR::Core::Scenes::Main::Auth::UI
