/*
 * Forwards the tool's fields to the audio service and does nothing while no service has been
 * injected.
 */
#include "overlays/audio/scene/AudioDebugger.h"

#include "contracts/helpers/StringUtils.h"

namespace VMR::Core::Scenes::Context::Audio {

using Services::Audio::AudioLoopTransition;

bool AudioDebugger::IsKeyValid() const { return !Utils::StringUtils::IsBlank(Key); }

void AudioDebugger::PlayMusic() {
    // Music needs a transition, so Fade stands in when none is chosen; PlaySound below passes none
    // instead, which makes a one-shot.
    if (_audio) _audio->PlayMusic(Key, UseTransition ? Transition : AudioLoopTransition::Fade);
}

void AudioDebugger::StopMusic() {
    if (_audio) _audio->StopMusic();
}

void AudioDebugger::PlaySound() {
    if (!_audio) return;
    _audio->PlaySound(Key, UseTransition ? std::optional<AudioLoopTransition>(Transition) : std::nullopt, 0.0f);
}

std::optional<Services::Audio::AudioService::Sounds> AudioDebugger::GetSounds() const {
    return _audio ? _audio->GetSounds() : std::nullopt;
}

}  // namespace VMR::Core::Scenes::Context::Audio
