#pragma once

#include "platform/engine/Component.h"

namespace VMR::Platform {

// The ears of the scene. Its static volume scales everything heard; pausing it holds every source
// where it is (their time stops) until unpaused. Playback is 2D, so where the listener stands does not
// matter.
class AudioListener final : public Behaviour {
public:
    static float Volume();
    // Clamped to 0..1.
    static void SetVolume(float volume);
    static bool Pause();
    static void SetPause(bool pause);
    // Paused by the listener or by the application being paused.
    static bool Held();
};

}  // namespace VMR::Platform
