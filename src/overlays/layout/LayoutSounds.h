#pragma once

#include "overlays/audio/AudioUiSounds.h"

namespace VMR::Platform {
class DiContainer;
}

namespace VMR::Core::Scenes::Context::Layout {

// The bars' clicks are heard through the audio service when the run has one; without it they are silent.
class LayoutSounds {
public:
    static void Play(Platform::DiContainer& container, Services::Audio::AudioUiSounds sound);
};

}  // namespace VMR::Core::Scenes::Context::Layout
