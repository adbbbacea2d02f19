/*
 * Declares the service that stands between PauseHolder and its subscribers, with subjects of its
 * own so that they need not know the holder. Initialize has to run before either stream can carry
 * a change.
 */
#pragma once

#include <memory>
#include <string_view>

#include "platform/di/Roles.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Subject.h"
#include "utils/logging/Log.h"

namespace VMR::Core::Services::Pause {

// Declared only, so that users of the service don't pull in the component's header.
class PauseHolder;

// The application's pause and focus changes as two streams, without an initial value.
class PauseService : public Platform::IInitializable, public Platform::IDisposable {
public:
    static constexpr std::string_view LOG = "PauseService";

    PauseService();
    ~PauseService() override;

    void Initialize() override;
    void Dispose() override;

    Platform::Observable<bool> PauseEvent() const;
    Platform::Observable<bool> FocusEvent() const;
    PauseHolder* Holder() const;

private:
    void OnPause(bool isPaused);
    void OnFocus(bool isFocused);

    Platform::Handle<PauseHolder> _holder;
    std::unique_ptr<Utils::Logging::Log> _log;
    std::unique_ptr<Platform::Subject<bool>> _pauseEvent;
    std::unique_ptr<Platform::Subject<bool>> _focusEvent;
    // These subscriptions capture this, so Dispose ends them.
    Platform::CompositeDisposable _holderEvents;
};

}  // namespace VMR::Core::Services::Pause
