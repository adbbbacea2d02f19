#pragma once

#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"

namespace VMR::Core::Services::Pause {

// Kept across scene loads; receives the application's pause and focus changes.
class PauseHolder : public Platform::Behaviour {
public:
    Platform::Subject<bool> PauseEvent;
    Platform::Subject<bool> FocusEvent;

    void OnApplicationPause(bool paused) { PauseEvent.OnNext(paused); }
    void OnApplicationFocus(bool focused) { FocusEvent.OnNext(focused); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::CompositeDisposable _application;
};

}  // namespace VMR::Core::Services::Pause
