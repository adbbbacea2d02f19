/*
 * Passes volumes to two sliders and returns their changes as throttled streams. SetParts must come
 * first, because both directions work on the stored handles.
 */
#include "overlays/settings/audio/SettingsAudioController.h"

#include "overlays/settings/SettingsViewStreams.h"
#include "ui/widgets/CustomSlider.h"

namespace VMR::Core::Scenes::Transition::Settings {

SettingsAudioController::SettingsAudioController() = default;
SettingsAudioController::~SettingsAudioController() = default;

// Needs two existing sliders, since it takes references. Both have the same type, so swapped
// arguments would compile and exchange music with effects.
void SettingsAudioController::SetParts(UI::CustomSlider& musicSlider, UI::CustomSlider& sfxSlider) {
    _musicSlider = musicSlider;
    _sfxSlider = sfxSlider;
}

void SettingsAudioController::Set(float musicVolume, float sfxVolume) {
    if (auto* slider = _musicSlider.Get()) slider->Set(musicVolume);
    if (auto* slider = _sfxSlider.Get()) slider->Set(sfxVolume);
}

Platform::Observable<float> SettingsAudioController::MusicEvent() const {
    return SettingsViewStreams::SliderChanges(_musicSlider, ThrottleTime);
}

Platform::Observable<float> SettingsAudioController::SfxEvent() const {
    return SettingsViewStreams::SliderChanges(_sfxSlider, ThrottleTime);
}

}  // namespace VMR::Core::Scenes::Transition::Settings
