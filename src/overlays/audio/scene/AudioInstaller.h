#pragma once

#include "platform/di/Di.h"
#include "platform/engine/Handle.h"

namespace VMR::Core::Scenes::Context::Audio {

class AudioController;

// The audio context scene: the pool as placed, then the player and the music choice with their roles.
class AudioInstaller {
public:
    explicit AudioInstaller(AudioController& controller);
    void InstallBindings(Platform::DiContainer& container);

private:
    Platform::Handle<AudioController> _controller;
};

}  // namespace VMR::Core::Scenes::Context::Audio
