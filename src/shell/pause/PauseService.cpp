/*
 * Carries pause and focus changes from a scene object to the service's own subjects, logging each
 * on the way. Initialize creates the subjects, then the PauseHolder, then the subscriptions
 * between them; Dispose cuts that link before it closes the subjects.
 */
#include "shell/pause/PauseService.h"

#include "platform/engine/Engine.h"
#include "shell/pause/PauseHolder.h"

namespace VMR::Core::Services::Pause {

PauseService::PauseService() = default;
PauseService::~PauseService() = default;

void PauseService::Initialize() {
    _log = std::make_unique<Utils::Logging::Log>(LOG);
    // Created before the engine check, so that without an engine the streams still exist and
    // merely stay silent.
    _pauseEvent = std::make_unique<Platform::Subject<bool>>();
    _focusEvent = std::make_unique<Platform::Subject<bool>>();
    Platform::Engine* engine = Platform::Engine::TryCurrent();
    if (!engine) {
        _log->Warning("No engine runs: pause and focus changes are not followed.");
        return;
    }
    Platform::GameObject& object = engine->CreateGameObject("PauseHolder");
    engine->DontDestroyOnLoad(object);
    PauseHolder& holder = object.AddComponent<PauseHolder>();
    _holder = Platform::Handle<PauseHolder>(&holder);
    // Subscribed last because OnPause and OnFocus use the log and the subjects without a null
    // check.
    _holderEvents.Add(holder.PauseEvent.Subscribe([this](bool paused) { OnPause(paused); }));
    _holderEvents.Add(holder.FocusEvent.Subscribe([this](bool focused) { OnFocus(focused); }));
}

Platform::Observable<bool> PauseService::PauseEvent() const {
    // Before Initialize this gives a stream that never emits, and whoever subscribed to it isn't
    // moved to the real subject later.
    return _pauseEvent ? _pauseEvent->AsObservable() : Platform::Observable<bool>([](auto) { return Platform::Disposable(); });
}

Platform::Observable<bool> PauseService::FocusEvent() const {
    return _focusEvent ? _focusEvent->AsObservable() : Platform::Observable<bool>([](auto) { return Platform::Disposable(); });
}

PauseHolder* PauseService::Holder() const { return _holder.Get(); }

void PauseService::OnPause(bool isPaused) {
    _log->Info(std::string("Pause changed : ") + (isPaused ? "paused" : "not paused"));
    _pauseEvent->OnNext(isPaused);
}

void PauseService::OnFocus(bool isFocused) {
    _log->Info(std::string("Focused changed : ") + (isFocused ? "focused" : "not focused"));
    _focusEvent->OnNext(isFocused);
}

void PauseService::Dispose() {
    // The holder stays until the application ends; it only stops reaching this service.
    _holderEvents.Dispose();
    // The subjects are null if Initialize never ran.
    if (_pauseEvent) _pauseEvent->Dispose();
    if (_focusEvent) _focusEvent->Dispose();
}

}  // namespace VMR::Core::Services::Pause
