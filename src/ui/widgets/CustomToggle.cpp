#include "ui/widgets/CustomToggle.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

CustomToggle::CustomToggle(const CustomToggle& other)
    : Platform::Behaviour(other),
      _isChecked(other._isChecked.Value()),
      _isInteractable(other._isInteractable.Value()),
      _checked(other._checked),
      _unchecked(other._unchecked),
      _circle(other._circle),
      _button(other._button),
      _graphics(other._graphics) {}

CustomToggle::~CustomToggle() { Release(); }

void CustomToggle::RemapReferences(const Platform::ReferenceMap& map) {
    map.RemapAll(_checked, _unchecked, _circle, _button);
    _graphics.Remap(map);
}

void CustomToggle::Start() {
    if (Platform::Button* button = _button.Get()) {
        _pressListener = button->OnClick().AddListener([this] {
            if (_isInteractable.Value()) _isChecked.SetValue(!_isChecked.Value());
        });
    }
    _disposables.Add(_isChecked.Subscribe([this](const bool& isChecked) {
        _token = CancellationTokenSourceExtensions::Renew(_token);
        SetToggledAsync(isChecked, _token->Token()).Forget();
    }));
    _disposables.Add(_isInteractable.Subscribe([this](const bool& isInteractable) {
        Platform::Button* button = _button.Get();
        if (button) button->SetInteractable(isInteractable);
        _graphics.Apply(*this, button, isInteractable);
    }));
}

// Runs from wherever the knob and the images stand, so a newer change continues from there.
Platform::Task<> CustomToggle::SetToggledAsync(bool isChecked, Platform::CancellationToken token) {
    Platform::Handle<Platform::RectTransform> circle = _circle;
    Platform::Handle<Platform::Graphic> checkedImage = _checked;
    Platform::Handle<Platform::Graphic> uncheckedImage = _unchecked;
    const float knobFrom = circle ? circle->AnchorMin().x : 0.0f;
    const float knobTo = isChecked ? 0.0f : 0.5f;
    const float checkedFrom = checkedImage ? checkedImage->GetColor().a : 0.0f;
    const float uncheckedFrom = uncheckedImage ? uncheckedImage->GetColor().a : 0.0f;
    const float checkedTo = isChecked ? 1.0f : 0.0f;
    auto step = [=](float progress) {
        if (Platform::RectTransform* knob = circle.Get()) {
            const float x = knobFrom + (knobTo - knobFrom) * progress;
            knob->SetAnchorMin({x, knob->AnchorMin().y});
            knob->SetAnchorMax({x + 0.5f, knob->AnchorMax().y});
        }
        auto fade = [progress](Platform::Graphic* graphic, float from, float to) {
            if (!graphic) return;
            Platform::Color color = graphic->GetColor();
            color.a = from + (to - from) * progress;
            graphic->SetColor(color);
        };
        fade(checkedImage.Get(), checkedFrom, checkedTo);
        fade(uncheckedImage.Get(), uncheckedFrom, 1.0f - checkedTo);
    };
    return Utils::Interpolation::Async(step, 0.0f, 1.0f, ANIMATION_DURATION, Utils::Easing::EasingFunction::EaseInOutCubic,
                                       std::move(token));
}

void CustomToggle::Release() {
    if (_pressListener != 0) {
        if (Platform::Button* button = _button.Get()) button->OnClick().RemoveListener(_pressListener);
        _pressListener = 0;
    }
    CancellationTokenSourceExtensions::CancelAndDispose(_token);
    _token.reset();
    _disposables.Dispose();
    _isChecked.Dispose();
    _isInteractable.Dispose();
}

}  // namespace VMR::Core::UI
