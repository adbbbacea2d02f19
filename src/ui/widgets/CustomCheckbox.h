#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "ui/widgets/InteractableGraphics.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"

namespace VMR::Core::UI {

// A box that a press checks or unchecks while it is interactable.
class CustomCheckbox : public Platform::Behaviour {
public:
    CustomCheckbox() = default;
    CustomCheckbox(const CustomCheckbox& other);
    ~CustomCheckbox() override;

    void SetParts(Platform::GameObject* checkedObject, Platform::GameObject* uncheckedObject, Platform::Button* button) {
        _checked = checkedObject;
        _unchecked = uncheckedObject;
        _button = button;
    }
    void SetGraphics(std::vector<Platform::Handle<Platform::Graphic>> graphics) { _graphics.Set(std::move(graphics)); }

    Platform::ReadOnlyReactiveProperty<bool> IsChecked() const { return _isChecked.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsInteractable() const { return _isInteractable.AsReadOnly(); }
    void SetChecked(bool isChecked) { _isChecked.SetValue(isChecked); }
    void SetInteractable(bool isInteractable) { _isInteractable.SetValue(isInteractable); }

protected:
    void Start() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Release();

    Platform::ReactiveProperty<bool> _isChecked{false};
    Platform::ReactiveProperty<bool> _isInteractable{true};
    Platform::Handle<Platform::GameObject> _checked;
    Platform::Handle<Platform::GameObject> _unchecked;
    Platform::Handle<Platform::Button> _button;
    InteractableGraphics _graphics;
    Platform::CompositeDisposable _disposables;
    uint64_t _pressListener = 0;
};

}  // namespace VMR::Core::UI
