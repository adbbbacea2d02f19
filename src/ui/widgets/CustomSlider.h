/*
 * Exposes a slider's fill and interactable state as read-only properties, with Set and
 * SetInteractable as the way to change them from code. The properties hold the state, and the
 * slider and text merely display it, so values set before Start are kept.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Disposable.h"
#include "platform/rx/ReactiveProperty.h"

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace VMR::Core::UI {

// A 0-1 fill on an engine slider, with an optional percentage text.
class CustomSlider : public Platform::Behaviour {
public:
    CustomSlider() = default;
    // Copies the current values and part references but no listener or subscription.
    CustomSlider(const CustomSlider& other);
    ~CustomSlider() override;

    // The slider has to be set before Start, which adds the listener to it; the text may be null.
    void SetParts(Platform::Slider* slider, Platform::Text* percentage) {
        _slider = slider;
        _percentage = percentage;
    }

    Platform::ReadOnlyReactiveProperty<float> Fill() const { return _fill.AsReadOnly(); }
    Platform::ReadOnlyReactiveProperty<bool> IsInteractable() const { return _isInteractable.AsReadOnly(); }
    // Values outside 0 to 1 are clamped, so 1.3 becomes 1.
    void Set(float value);
    void SetInteractable(bool isInteractable) { _isInteractable.SetValue(isInteractable); }

    // "{0}%" of the fill, rounded to the nearest whole percent, ties to even.
    static std::string PercentageText(float fill);

protected:
    void Start() override;
    void OnDestroy() override { Release(); }
    void RemapReferences(const Platform::ReferenceMap& map) override { map.RemapAll(_slider, _percentage); }

private:
    void RefreshPercentage();
    void Release();

    Platform::ReactiveProperty<float> _fill{0.0f};
    Platform::ReactiveProperty<bool> _isInteractable{true};
    Platform::Handle<Platform::Slider> _slider;
    Platform::Handle<Platform::Text> _percentage;
    Platform::CompositeDisposable _disposables;
    uint64_t _valueListener = 0;
};

}  // namespace VMR::Core::UI
