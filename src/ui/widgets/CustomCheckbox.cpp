/*
 * Holds a checked flag and an interactable flag as reactive properties and mirrors them into the
 * scene. A press flips the first flag, and the subscriptions made in Start then show one of two
 * objects and switch the button with its graphics. Release undoes the hookup and is reached from
 * both OnDestroy and the destructor, so it has to tolerate a second run.
 */
#include "ui/widgets/CustomCheckbox.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace VMR::Core::UI {

// Takes the current flag values into properties of its own. The listener id and the subscriptions
// stay behind, so a copy hooks itself up in its own Start.
CustomCheckbox::CustomCheckbox(const CustomCheckbox& other)
    : Platform::Behaviour(other),
      _isChecked(other._isChecked.Value()),
      _isInteractable(other._isInteractable.Value()),
      _checked(other._checked),
      _unchecked(other._unchecked),
      _button(other._button),
      _graphics(other._graphics) {}

CustomCheckbox::~CustomCheckbox() { Release(); }

void CustomCheckbox::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_checked, _unchecked, _button);
    _graphics.Remap(map);
}

void CustomCheckbox::Start() {
    if (Platform::Button* button = _button.Get()) {
        _pressListener = button->OnClick().AddListener([this] {
            if (_isInteractable.Value()) _isChecked.SetValue(!_isChecked.Value());
        });
    }
    _disposables.Add(_isChecked.Subscribe([this](const bool& isChecked) {
        if (Platform::GameObject* shown = _checked.Get()) shown->SetActive(isChecked);
        if (Platform::GameObject* shown = _unchecked.Get()) shown->SetActive(!isChecked);
    }));
    _disposables.Add(_isInteractable.Subscribe([this](const bool& isInteractable) {
        Platform::Button* button = _button.Get();
        if (button) button->SetInteractable(isInteractable);
        _graphics.Apply(*this, button, isInteractable);
    }));
}

void CustomCheckbox::OnDestroy() { Release(); }

void CustomCheckbox::Release() {
    // Zero stands for no registered listener, which makes a repeated Release skip the removal.
    if (_pressListener != 0) {
        if (Platform::Button* button = _button.Get()) button->OnClick().RemoveListener(_pressListener);
        _pressListener = 0;
    }
    _disposables.Dispose();
    _isChecked.Dispose();
    _isInteractable.Dispose();
}

}  // namespace VMR::Core::UI
