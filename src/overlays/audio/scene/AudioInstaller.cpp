/*
 * Registers the scene's audio objects in the container, which builds the manager and the
 * navigation manager once each around the controller already placed in the scene.
 */
#include "overlays/audio/scene/AudioInstaller.h"

#include "assets/AddressablesService.h"
#include "overlays/audio/AudioService.h"
#include "overlays/audio/scene/AudioController.h"
#include "overlays/audio/scene/AudioManager.h"
#include "overlays/audio/scene/AudioNavigationManager.h"
#include "shell/navigation/NavigationService.h"

namespace VMR::Core::Scenes::Context::Audio {

AudioInstaller::AudioInstaller(AudioController& controller) : _controller(&controller) {}

void AudioInstaller::InstallBindings(Platform::DiContainer& container) {
    // Bound by reference to the existing component, so the controller must still be alive here.
    container.Bind<AudioController>().FromInstance(*_controller);
    container.BindInterfacesAndSelfTo<AudioManager>().AsSingle();
    container.BindInterfacesAndSelfTo<AudioNavigationManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Context::Audio
