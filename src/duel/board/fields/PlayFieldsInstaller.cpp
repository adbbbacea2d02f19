/*
 * Registers the fields view and its two managers with the container. The view is an existing scene
 * component, so it is bound as an instance, while each manager is bound as a single one through
 * the InterfacesOnly wrapper.
 */
#include "duel/board/fields/PlayFieldsInstaller.h"

#include "duel/board/fields/logic/PlayFieldsAudioManager.h"
#include "duel/board/fields/logic/PlayFieldsManager.h"
#include "duel/board/fields/view/PlayFieldsController.h"
#include "duel/scene/parameters/PlayFieldParameters.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/scene/services/PlayFieldService.h"
#include "overlays/audio/AudioService.h"
#include "platform/di/Di.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Fields {

void PlayFieldsInstaller::InstallBindings(Platform::DiContainer& container) {
    // The handle must still point at a live controller when this runs.
    container.Bind<View::PlayFieldsController>().FromInstance(_fields.Value());
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Logic::PlayFieldsManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Logic::PlayFieldsAudioManager>>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Fields
