/*
 * Funnels the clicks of a button or a `Clickable` into one subject and holds them back during a
 * wait. Start chooses the source, OnClicked drops clicks while the flag is down, and WaitAsync
 * lowers the flag, checks the task once a frame and raises the flag again. Each new wait replaces
 * the token, so only the latest one reopens the element.
 */
#include "ui/pointer/ButtonAwaitable.h"

#include "platform/task/Awaiters.h"
#include "platform/ui/Button.h"
#include "ui/Clickable.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

ButtonAwaitable::ButtonAwaitable(const ButtonAwaitable& other)
    : Platform::Behaviour(other), _buttonAwait(other._buttonAwait) {}

// The listener captures this, so it has to leave the button before the object is gone; a zero id
// means that none was added.
ButtonAwaitable::~ButtonAwaitable() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    if (Platform::Button* button = _buttonAwait.Get(); button && _listener) button->OnClick().RemoveListener(_listener);
}

void ButtonAwaitable::Start() {
    if (!_buttonAwait) _buttonAwait = GetComponent<Platform::Button>();
    if (Platform::Button* button = _buttonAwait.Get()) {
        _listener = button->OnClick().AddListener([this] { OnClicked(); });
        _haveButton = true;
        return;
    }
    _clickableAwait = GetComponent<Clickable>();
    if (Clickable* clickable = _clickableAwait.Get()) {
        _disposables.Add(clickable->ObservableClickEvent().Subscribe([this](const Platform::Unit&) { OnClicked(); }));
        _haveButton = false;
    }
}

void ButtonAwaitable::OnClicked() {
    // With a `Clickable` as the source this flag alone holds clicks back, as WaitAsync changes the
    // element itself only when there is a button.
    if (_isInteractable && _click) _click->OnNext(Platform::Unit{});
}

void ButtonAwaitable::AwaitTask(Platform::Task<> task) {
    _token = CancellationTokenSourceExtensions::Renew(_token);
    WaitAsync(std::move(task), _token->Token()).Forget();
}

Platform::Task<> ButtonAwaitable::WaitAsync(Platform::Task<> task, Platform::CancellationToken token) {
    _isInteractable = false;
    if (_haveButton) SetInteractable(false);
    // Polled rather than awaited, so a task that fails also ends the loop and the element opens
    // again.
    while (task.IsPending()) {
        try {
            co_await Platform::NextFrame(token);
        } catch (const Platform::OperationCanceledException&) {
            // A newer wait (or the component's end) owns the state now.
            co_return;
        }
    }
    _isInteractable = true;
    if (_haveButton) SetInteractable(true);
}

void ButtonAwaitable::SetInteractable(bool value) {
    // A button that was missing at Start is looked up again here, and finding one lets later waits
    // drive it too.
    if (!_buttonAwait) {
        _buttonAwait = GetComponent<Platform::Button>();
        if (_buttonAwait) _haveButton = true;
    }
    if (Platform::Button* button = _buttonAwait.Get(); button && _haveButton) button->SetInteractable(value);
}

void ButtonAwaitable::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _disposables.Dispose();
    if (_click) _click->OnCompleted();
}

}  // namespace VMR::Core::UI
