#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/task/CancellationToken.h"
#include "platform/task/Task.h"
#include "ui/widgets/InteractableGraphics.h"

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace VMR::Core::UI {

// An on/off switch whose knob slides to the left half when on and to the right half when off.
class CustomToggle : public Platform::Behaviour {
public:
    static constexpr float ANIMATION_DURATION = 0.25f;

    CustomToggle() = default;
    CustomToggle(const CustomToggle& other);
    ~CustomToggle() override;

    void SetParts(Platform::Graphic* checkedImage, Platform::Graphic* uncheckedImage, Platform::RectTransform* circle,
                  Platform::Button* button) {
        _checked = checkedImage;
        _unchecked = uncheckedImage;
        _circle = circle;
        _button = button;
    }
    void SetGraphics(std::vector<Platform::Handle<Platform::Graphic>> graphics) { _graphics.Set(std::move(graphics)); }

    Platform::ReadOnlyReactiveProperty<bool> IsChecked() const { return _isChecked.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsInteractable() const { return _isInteractable.AsReadOnly(); }
    void SetChecked(bool isChecked) { _isChecked.SetValue(isChecked); }
    void SetInteractable(bool isInteractable) { _isInteractable.SetValue(isInteractable); }

protected:
    void Start() override;
    void OnDestroy() override { Release(); }
    void RemapReferences(const Platform::ReferenceMap& map) override;

private:
    Platform::Task<> SetToggledAsync(bool isChecked, Platform::CancellationToken token);
    void Release();

    Platform::ReactiveProperty<bool> _isChecked{false};
    Platform::ReactiveProperty<bool> _isInteractable{true};
    Platform::Handle<Platform::Graphic> _checked;
    Platform::Handle<Platform::Graphic> _unchecked;
    Platform::Handle<Platform::RectTransform> _circle;
    Platform::Handle<Platform::Button> _button;
    InteractableGraphics _graphics;
    std::unique_ptr<Platform::CancellationTokenSource> _token;
    Platform::CompositeDisposable _disposables;
    uint64_t _pressListener = 0;
};

}  // namespace VMR::Core::UI
