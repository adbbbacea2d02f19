#pragma once

#include <string_view>

#include "overlays/audio/AudioUiSounds.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"
#include "platform/rx/Disposable.h"

namespace VMR::Core::Services::Audio {
class AudioService;
}

namespace VMR::Core::Scenes::Context::Audio {

// Gives the first control on its object its sound: clicks, picks and slider moves play the click
// sound, switches their on or off sound. Sliders and text fields make one sound per burst, a tenth of a
// second after its last change; the value a control shows when the screen opens makes none.
class AudioClickComponent : public Platform::MonoBehaviour {
public:
    static constexpr std::string_view LOG = "AudioClickComponent";
    static constexpr double THROTTLE_SECONDS = 0.1;

    using InjectMethod = Platform::Deps<Services::Audio::AudioService>;
    void Construct(Services::Audio::AudioService& audio) { _audio = &audio; }

    // Editor-set.
    Services::Audio::AudioUiSounds Sound = Services::Audio::AudioUiSounds::sfx_ui_click;
    Services::Audio::AudioUiSounds ToggleOn = Services::Audio::AudioUiSounds::sfx_ui_toggle;
    Services::Audio::AudioUiSounds ToggleOff = Services::Audio::AudioUiSounds::sfx_ui_untoggle;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Play(Services::Audio::AudioUiSounds sound);
    void PlayToggle(bool isOn) { Play(isOn ? ToggleOn : ToggleOff); }
    bool Subscribe();

    Services::Audio::AudioService* _audio = nullptr;
    Platform::Disposable _sub;
};

// The same, placed on switches.
class AudioToggleComponent : public AudioClickComponent {};

}  // namespace VMR::Core::Scenes::Context::Audio
