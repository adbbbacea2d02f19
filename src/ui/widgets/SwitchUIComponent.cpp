/*
 * Applies a switch value: recolours the two labels, stores the value, starts the knob's slide and
 * then notifies subscribers. An unchanged value takes the same path as a new one.
 */
#include "ui/widgets/SwitchUIComponent.h"

#include "utils/Interpolation.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Common::UI {

using Utils::Extensions::CancellationTokenSourceExtensions;

SwitchUIComponent::~SwitchUIComponent() { CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource); }

void SwitchUIComponent::SetValue(bool isEnabled) {
    if (Platform::Text* text = _enabledText.Get()) text->SetColor(isEnabled ? _enabledColor : _disabledColor);
    if (Platform::Text* text = _disabledText.Get()) text->SetColor(isEnabled ? _disabledColor : _enabledColor);
    IsEnabled = isEnabled;

    _tokenSource = CancellationTokenSourceExtensions::Renew(_tokenSource);
    Platform::Handle<Platform::Transform> knob = _state;
    // The slide starts from where the knob is now, so a flip halfway, say at x = 10, goes on from
    // 10 instead of jumping to an end.
    const float from = knob ? knob->LocalPosition().x : 0.0f;
    Utils::Interpolation::Progress slide = [knob](float x) {
        if (Platform::Transform* target = knob.Get()) {
            Platform::Vector3 position = target->LocalPosition();
            position.x = x;
            target->SetLocalPosition(position);
        }
    };
    Utils::Interpolation::Async(std::move(slide), from, isEnabled ? KNOB_X : -KNOB_X, SLIDE_DURATION,
                                Utils::Easing::EasingFunction::EaseInOutCubic, _tokenSource->Token())
        .Forget();
    // Sent last, so a subscriber that reads IsEnabled sees the new value, though the knob may
    // still be sliding.
    _changed.OnNext(isEnabled);
}

void SwitchUIComponent::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_tokenSource);
    _tokenSource.reset();
    _changed.OnCompleted();
}

}  // namespace VMR::Core::Scenes::Common::UI
