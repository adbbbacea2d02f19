#include "ui/widgets/ToggleSwitch.h"

#include "platform/task/Awaiters.h"
#include "ui/widgets/ColorTween.h"
#include "utils/extensions/CancellationTokenSourceExtensions.h"

namespace VMR::Core::Scenes::Common {

using Utils::Extensions::CancellationTokenSourceExtensions;

ToggleSwitch::~ToggleSwitch() { CancellationTokenSourceExtensions::CancelAndDispose(_animToken); }

Platform::Observable<Platform::Unit> ToggleSwitch::ClickEvent() const {
    if (const Core::UI::Clickable* clickable = _clickable.Get()) return clickable->ObservableClickEvent();
    return Platform::Observable<Platform::Unit>();
}

void ToggleSwitch::Awake() { ApplyStartValue(); }

void ToggleSwitch::Start() {
    // Set up after it woke (built on an active object): the start value is taken now, unless an owner has
    // already given the switch its state. Later start values change nothing.
    ApplyStartValue();
    _startPending = false;
}

void ToggleSwitch::ApplyStartValue() {
    // A switch that starts off keeps the look the scene gave it.
    if (!_startPending || !_startValue) return;
    _startPending = false;
    _isOn = true;
    ShowInstant();
}

void ToggleSwitch::SetIsOn(bool state, bool instantSwitch) {
    // The owner's word wins over the start value, whichever of the two Starts runs first.
    _startPending = false;
    _isOn = state;
    if (instantSwitch) {
        ShowInstant();
        return;
    }
    _animToken = CancellationTokenSourceExtensions::Renew(_animToken);
    AnimateAsync(state, _animToken->Token()).Forget();
}

void ToggleSwitch::ShowInstant() {
    if (Platform::Graphic* first = _firstIcon.Get()) first->SetColor(_isOn ? _disableColor : _selectedColor);
    if (Platform::Graphic* second = _secondIcon.Get()) second->SetColor(_isOn ? _selectedColor : _disableColor);
    if (Platform::RectTransform* knob = _toggleHandle.Get()) knob->SetPivot({_isOn ? ON_PIVOT_X : OFF_PIVOT_X, knob->Pivot().y});
}

Platform::Task<> ToggleSwitch::AnimateAsync(bool state, Platform::CancellationToken token) {
    Platform::Handle<Platform::Graphic> chosen = state ? _secondIcon : _firstIcon;
    Platform::Handle<Platform::Graphic> other = state ? _firstIcon : _secondIcon;
    const Platform::Color selectedColor = _selectedColor;
    Core::UI::ColorTween::FadeAsync(other, _disableColor, ICON_FADE_DURATION, token).Forget();

    Platform::Handle<Platform::RectTransform> knob = _toggleHandle;
    const float from = knob ? knob->Pivot().x : 0.0f;
    Utils::Interpolation::Progress move = [knob](float x) {
        if (Platform::RectTransform* target = knob.Get()) target->SetPivot({x, target->Pivot().y});
    };
    auto slide = Utils::Interpolation::Async(std::move(move), from, state ? ON_PIVOT_X : OFF_PIVOT_X, KNOB_DURATION,
                                             Utils::Easing::EasingFunction::EaseInOutCubic, token);
    co_await Platform::Delay(SELECTED_ICON_DELAY, false, token);
    Core::UI::ColorTween::FadeAsync(chosen, selectedColor, ICON_FADE_DURATION, token).Forget();
    co_await slide;
}

void ToggleSwitch::OnDestroy() {
    CancellationTokenSourceExtensions::CancelAndDispose(_animToken);
    _animToken.reset();
}

}  // namespace VMR::Core::Scenes::Common
