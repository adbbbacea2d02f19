/*
 * Keeps the volume and the pause flag as process-wide state shared by every listener; Held also
 * counts the application's pause, without changing the flag.
 */
#include "platform/audio/AudioListener.h"

#include <algorithm>

#include "platform/app/Application.h"

namespace VMR::Platform {

namespace {
float volume = 1.0f;
bool paused = false;
}  // namespace

float AudioListener::Volume() { return volume; }
void AudioListener::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }
bool AudioListener::Pause() { return paused; }
void AudioListener::SetPause(bool pause) { paused = pause; }
bool AudioListener::Held() { return paused || Application::IsPaused(); }

}  // namespace VMR::Platform
