/*
 * Plays a bar's sound by resolving the audio service at each call and passing it the enum value as
 * StringUtils::SanitizeEnum renders it.
 */
#include "overlays/layout/LayoutSounds.h"

#include "contracts/helpers/StringUtils.h"
#include "overlays/audio/AudioService.h"
#include "platform/di/DiContainer.h"

namespace VMR::Core::Scenes::Context::Layout {

void LayoutSounds::Play(Platform::DiContainer& container, Services::Audio::AudioUiSounds sound) {
    if (auto* audio = container.TryResolve<Services::Audio::AudioService>()) audio->PlaySound(Utils::StringUtils::SanitizeEnum(sound));
}

}  // namespace VMR::Core::Scenes::Context::Layout
