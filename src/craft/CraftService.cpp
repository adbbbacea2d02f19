/*
 * Keeps at most one ambient craft loop playing, held through `_sound`, which is null while none is
 * held.
 */
#include "craft/CraftService.h"

#include "overlays/audio/AudioService.h"

namespace VMR::Core::Services::Craft {

CraftService::CraftService(Audio::AudioService& audio) : _audio(audio) {}

CraftService::~CraftService() = default;

void CraftService::SetCraftSfxLoopPlaying(bool playing) {
    StopLoop();
    if (playing)
        _sound = _audio.PlaySound(Audio::AudioCraftSounds::sfx_craft_ambient_loop,
                                  Audio::AudioLoopTransition::Fade, 0.0f);
}

void CraftService::StopLoop() {
    if (!_sound)
        return;
    // The field is emptied before `Dispose` runs, so a nested call would find nothing to stop.
    auto sound = std::move(_sound);
    _sound = nullptr;
    sound->Dispose();
}

}  // namespace VMR::Core::Services::Craft
