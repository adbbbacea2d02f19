#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/ui/Button.h"
#include "ui/widgets/InteractableGraphics.h"

namespace VMR::Core::UI {

// What the check box and the toggle share: a press on the button flips the checked state while the
// widget is interactable, and a widget that is not dims its graphics.
class CheckableWidget : public Platform::Behaviour {
public:
    ~CheckableWidget() override;

    void SetGraphics(std::vector<Platform::Handle<Platform::Graphic>> graphics) { _graphics.Set(std::move(graphics)); }

    Platform::ReadOnlyReactiveProperty<bool> IsChecked() const { return _isChecked.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsInteractable() const { return _isInteractable.AsReadOnly(); }
    void SetChecked(bool isChecked) { _isChecked.SetValue(isChecked); }
    void SetInteractable(bool isInteractable) { _isInteractable.SetValue(isInteractable); }

protected:
    CheckableWidget() = default;
    CheckableWidget(const CheckableWidget& other);

    void SetButton(Platform::Button* button) { _button = button; }
    // Every checked state, the current one first when the widget starts.
    virtual void OnCheckedChanged(bool isChecked) = 0;

    void Start() override;
    void OnDestroy() override { Release(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    void Release();

    Platform::ReactiveProperty<bool> _isChecked{false};
    Platform::ReactiveProperty<bool> _isInteractable{true};
    Platform::Handle<Platform::Button> _button;
    InteractableGraphics _graphics;
    Platform::CompositeDisposable _disposables;
    uint64_t _pressListener = 0;
    bool _released = false;
};

}  // namespace VMR::Core::UI
