/*
 * Holds the form's two buttons and exposes their clicks; the input fields are public and read
 * directly.
 */
#include "account/auth/ui/AuthRegisterUIController.h"

namespace VMR::Core::Scenes::Main::Auth::UI {

// Must run before either event is asked for, as the events look their button up at the call and
// otherwise return a stream tied to no button.
void AuthRegisterUIController::SetButtons(Platform::Button& returnButton, Platform::Button& confirmButton) {
    _returnBtn = returnButton;
    _confirmBtn = confirmButton;
}

Platform::Observable<Platform::Unit> AuthRegisterUIController::ReturnEvent() const {
    auto* button = _returnBtn.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

Platform::Observable<Platform::Unit> AuthRegisterUIController::ConfirmEvent() const {
    auto* button = _confirmBtn.Get();
    return button ? button->OnClickAsObservable() : Platform::Observable<Platform::Unit>();
}

void AuthRegisterUIController::SetConfirmInteractable(bool on) {
    if (auto* button = _confirmBtn.Get()) button->SetInteractable(on);
}

}  // namespace VMR::Core::Scenes::Main::Auth::UI
