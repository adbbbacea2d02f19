#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"

namespace VMR::Platform {
class Button;
}

namespace VMR::Core::UI {

class Clickable;

// Republishes the clicks of the object's button (or, without one, its `Clickable`) and shuts them while a
// task handed to AwaitTask runs; once it is over the element opens again, whatever it was before.
class ButtonAwaitable : public Platform::Behaviour {
public:
    ButtonAwaitable() = default;
    ButtonAwaitable(const ButtonAwaitable& other);
    ~ButtonAwaitable() override;

    Platform::Observable<Platform::Unit> ClickEvent() const { return _click->AsObservable(); }
    Platform::Button* Button() const { return _buttonAwait.Get(); }
    void SetButton(Platform::Button* button) { _buttonAwait = button; }

    void AwaitTask(Platform::Task<> task);
    void SetInteractable(bool value);

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override { map.Remap(_buttonAwait); }

private:
    Platform::Task<> WaitAsync(Platform::Task<> task, Platform::CancellationToken token);
    void OnClicked();

    Platform::Handle<Platform::Button> _buttonAwait;
    Platform::Handle<Clickable> _clickableAwait;
    bool _isInteractable = true;
    bool _haveButton = false;
    uint64_t _listener = 0;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::CompositeDisposable _disposables;
    std::unique_ptr<Platform::Subject<Platform::Unit>> _click = std::make_unique<Platform::Subject<Platform::Unit>>();
};

}  // namespace VMR::Core::UI
