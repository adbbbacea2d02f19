/*
 * Relays the platform's pause and focus streams into the holder's own subjects from Awake until
 * OnDestroy, which ends both subscriptions that capture this.
 */
#include "shell/pause/PauseHolder.h"

#include "platform/app/Application.h"

namespace VMR::Core::Services::Pause {

void PauseHolder::Awake() {
    _application.Add(Platform::Application::PauseChangedRx().Subscribe([this](bool paused) { OnApplicationPause(paused); }));
    _application.Add(Platform::Application::FocusChangedRx().Subscribe([this](bool focused) { OnApplicationFocus(focused); }));
}

void PauseHolder::OnDestroy() { _application.Dispose(); }

}  // namespace VMR::Core::Services::Pause
