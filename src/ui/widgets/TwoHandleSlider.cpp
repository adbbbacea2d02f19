/*
 * Keeps two sliders in order and stretches a fill between their handles. Start listens to both; a
 * change first pushes the other slider if the values crossed, then moves its own edge of the fill,
 * then publishes the pair. Handles are resolved and tested at each use, so a missing part skips
 * its step only.
 */
#include "ui/widgets/TwoHandleSlider.h"

#include "platform/engine/GameObject.h"

namespace VMR::Core::Scenes::Common {

TwoHandleSlider::~TwoHandleSlider() { Release(); }

TwoHandleSlider::Range TwoHandleSlider::GetRange() const {
    const Platform::Slider* min = MinSlider.Get();
    const Platform::Slider* max = MaxSlider.Get();
    return {min ? min->Value() : 0.0f, max ? max->Value() : 0.0f};
}

float TwoHandleSlider::TrackWidth() const {
    const Platform::RectTransform* container = _container.Get();
    return container ? container->SizeDelta().x : 0.0f;
}

// Where the slider put its handle along the track, 0 to 1.
float TwoHandleSlider::HandlePosition(const Platform::Slider& slider) {
    const Platform::RectTransform* handle = slider.HandleRect();
    return handle ? handle->AnchorMin().x : slider.NormalizedValue();
}

void TwoHandleSlider::Start() {
    if (Platform::Slider* min = MinSlider.Get()) _minListener = min->OnValueChanged().AddListener([this](float value) { OnMinChanged(value); });
    if (Platform::Slider* max = MaxSlider.Get()) _maxListener = max->OnValueChanged().AddListener([this](float value) { OnMaxChanged(value); });
}

void TwoHandleSlider::OnMinChanged(float value) {
    Platform::Slider* min = MinSlider.Get();
    Platform::Slider* max = MaxSlider.Get();
    // The comparison is strict, so equal values push nothing and a push cannot bounce back: with
    // max at 5, a min of 5 leaves it alone and a min of 7 moves it to 7.
    if (max && value > max->Value()) max->SetValue(value);
    if (Platform::RectTransform* fill = _fill.Get(); fill && min)
        fill->SetOffsetMin({HandlePosition(*min) * TrackWidth(), fill->OffsetMin().y});
    _changed.OnNext(GetRange());
}

void TwoHandleSlider::OnMaxChanged(float value) {
    Platform::Slider* min = MinSlider.Get();
    Platform::Slider* max = MaxSlider.Get();
    if (min && value < min->Value()) min->SetValue(value);
    // The right edge is an inset from the far end, hence the minus sign: a 200 wide track with the
    // handle at 0.75 gives -(1 - 0.75) * 200 = -50.
    if (Platform::RectTransform* fill = _fill.Get(); fill && max)
        fill->SetOffsetMax({-(1.0f - HandlePosition(*max)) * TrackWidth(), fill->OffsetMax().y});
    _changed.OnNext(GetRange());
}

void TwoHandleSlider::SetInteractable(bool state) {
    IsInteractable = state;
    if (Platform::Slider* min = MinSlider.Get()) min->SetInteractable(state);
    if (Platform::Slider* max = MaxSlider.Get()) max->SetInteractable(state);
    if (Platform::GameObject* overlay = _overlay.Get()) overlay->SetActive(!state);
}

// Runs from both OnDestroy and the destructor. The listeners capture this, so they must not
// outlive it; zeroing the ids makes a second call do nothing.
void TwoHandleSlider::Release() {
    if (_minListener != 0)
        if (Platform::Slider* min = MinSlider.Get()) min->OnValueChanged().RemoveListener(_minListener);
    if (_maxListener != 0)
        if (Platform::Slider* max = MaxSlider.Get()) max->OnValueChanged().RemoveListener(_maxListener);
    _minListener = _maxListener = 0;
}

void TwoHandleSlider::OnDestroy() {
    // Detached before the stream completes, so no slider change tries to publish afterwards.
    Release();
    _changed.OnCompleted();
}

}  // namespace VMR::Core::Scenes::Common
