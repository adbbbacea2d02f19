/*
 * A press only flips the checked flag; the subscriptions made in Start carry that change, or one
 * from a setter, on to the subclass and to the button and graphics. OnDestroy and the destructor
 * both end in Release.
 */
#include "ui/widgets/CheckableWidget.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::UI {

// Copies the current values, not the subscribers. The listener id and the disposables start fresh,
// so the copy connects itself in its own Start.
CheckableWidget::CheckableWidget(const CheckableWidget& other)
    : Platform::Behaviour(other),
      _isChecked(other._isChecked.Value()),
      _isInteractable(other._isInteractable.Value()),
      _button(other._button),
      _graphics(other._graphics) {}

CheckableWidget::~CheckableWidget() { Release(); }

void CheckableWidget::RemapReferences(const Platform::ReferenceMap& map) {
    map.Remap(_button);
    _graphics.Remap(map);
}

void CheckableWidget::Start() {
    if (Platform::Button* button = _button.Get()) {
        _pressListener = button->OnClick().AddListener([this] {
            if (_isInteractable.Value()) _isChecked.SetValue(!_isChecked.Value());
        });
    }
    _disposables.Add(_isChecked.Subscribe([this](const bool& isChecked) { OnCheckedChanged(isChecked); }));
    _disposables.Add(_isInteractable.Subscribe([this](const bool& isInteractable) {
        Platform::Button* button = _button.Get();
        if (button) button->SetInteractable(isInteractable);
        _graphics.Apply(*this, button, isInteractable);
    }));
}

void CheckableWidget::Release() {
    // The second call returns here, before it reaches properties already disposed.
    if (_released) return;
    _released = true;
    if (_pressListener != 0) {
        // The listener captures `this`, so it must not stay on a button that outlives the widget.
        if (Platform::Button* button = _button.Get()) button->OnClick().RemoveListener(_pressListener);
        _pressListener = 0;
    }
    _disposables.Dispose();
    _isChecked.Dispose();
    _isInteractable.Dispose();
}

}  // namespace VMR::Core::UI
