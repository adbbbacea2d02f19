/*
 * Keeps a fill value, an engine slider and a percentage text in step. Moving the slider writes
 * _fill, and the subscription to _fill writes the slider and the text, so Set and user input take
 * the same path. Release removes the listener and the subscriptions.
 */
#include "ui/widgets/CustomSlider.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace VMR::Core::UI {

CustomSlider::CustomSlider(const CustomSlider& other)
    : Platform::Behaviour(other),
      _fill(other._fill.Value()),
      _isInteractable(other._isInteractable.Value()),
      _slider(other._slider),
      _percentage(other._percentage) {}

CustomSlider::~CustomSlider() { Release(); }

void CustomSlider::Set(float value) { _fill.SetValue(std::clamp(value, 0.0f, 1.0f)); }

std::string CustomSlider::PercentageText(float fill) {
    // nearbyint follows the thread's current rounding mode, so the mode is set for this one call
    // and then put back for other code.
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    // Ties go to the even number: 0.125 gives 12.5 and becomes 12%, while 0.375 gives 37.5 and
    // becomes 38%.
    const double percent = std::nearbyint(static_cast<double>(fill) * 100.0);
    std::fesetround(previous);
    return std::to_string(static_cast<long long>(percent)) + "%";
}

void CustomSlider::Start() {
    if (Platform::Slider* slider = _slider.Get()) {
        _valueListener = slider->OnValueChanged().AddListener([this](float value) { _fill.SetValue(value); });
    }
    _disposables.Add(_fill.Subscribe([this](const float& fill) {
        // Set without notifying, or the write would come back through the listener above.
        if (Platform::Slider* slider = _slider.Get()) slider->SetValueWithoutNotify(fill);
        RefreshPercentage();
    }));
    _disposables.Add(_isInteractable.Subscribe([this](const bool& isInteractable) {
        if (Platform::Slider* slider = _slider.Get()) slider->SetInteractable(isInteractable);
        if (Platform::Text* text = _percentage.Get()) {
            Platform::Color color = text->GetColor();
            color.a = isInteractable ? 1.0f : 0.5f;
            text->SetColor(color);
        }
    }));
}

void CustomSlider::RefreshPercentage() {
    Platform::Text* text = _percentage.Get();
    // An inactive text is not updated; it keeps its old string until the fill changes while it is
    // active.
    if (!text || !text->GetGameObject().ActiveInHierarchy()) return;
    text->SetText(PercentageText(_fill.Value()));
}

void CustomSlider::Release() {
    // Zero means no listener, so the destructor's call after OnDestroy skips this step.
    if (_valueListener != 0) {
        if (Platform::Slider* slider = _slider.Get()) slider->OnValueChanged().RemoveListener(_valueListener);
        _valueListener = 0;
    }
    _disposables.Dispose();
    _fill.Dispose();
    _isInteractable.Dispose();
}

}  // namespace VMR::Core::UI
