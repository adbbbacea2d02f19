#pragma once

#include <optional>
#include <string>

#include "overlays/audio/AudioService.h"
#include "platform/di/Di.h"
#include "platform/engine/Component.h"

namespace VMR::Core::Scenes::Context::Audio {

// An editor tool of the audio scene: plays, stops and lists sounds by key. Nothing in the client calls it.
class AudioDebugger final : public Platform::MonoBehaviour {
public:
    using InjectMethod = Platform::Deps<Services::Audio::AudioService>;
    void Construct(Services::Audio::AudioService& audio) { _audio = &audio; }

    std::string Key;
    bool UseTransition = false;
    Services::Audio::AudioLoopTransition Transition = Services::Audio::AudioLoopTransition::Raw;

    bool IsKeyValid() const;
    bool IsMusicReading() const { return _audio && _audio->IsMusicReading(); }
    void PlayMusic();
    void StopMusic();
    void PlaySound();
    std::optional<Services::Audio::AudioService::Sounds> GetSounds() const;

private:
    Services::Audio::AudioService* _audio = nullptr;
};

}  // namespace VMR::Core::Scenes::Context::Audio
