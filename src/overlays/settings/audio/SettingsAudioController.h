#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/rx/Observable.h"

namespace VMR::Core::UI {
class CustomSlider;
}

namespace VMR::Core::Scenes::Transition::Settings {

// The music and sound volumes. The events carry slider changes only (not the value shown when
// subscribing), each the last value of a drag once the slider has rested for ThrottleTime.
class SettingsAudioController : public Platform::Behaviour {
public:
    static constexpr double ThrottleTime = 0.1;

    SettingsAudioController();
    SettingsAudioController(const SettingsAudioController&) = delete;
    ~SettingsAudioController() override;

    void SetParts(UI::CustomSlider& musicSlider, UI::CustomSlider& sfxSlider);

    // Clamped to 0..1 by the sliders.
    void Set(float musicVolume, float sfxVolume);
    Platform::Observable<float> MusicEvent() const;
    Platform::Observable<float> SfxEvent() const;

private:
    Platform::Handle<UI::CustomSlider> _musicSlider;
    Platform::Handle<UI::CustomSlider> _sfxSlider;
};

}  // namespace VMR::Core::Scenes::Transition::Settings
