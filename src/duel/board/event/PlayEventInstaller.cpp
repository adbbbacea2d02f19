/*
 * Registers the event scene's objects with the container. The four controllers already exist in
 * the scene, so they are bound as given instances. The three managers are created by the
 * container, one of each, and bound through the InterfacesOnly wrapper.
 */
#include "duel/board/event/PlayEventInstaller.h"

#include "duel/board/event/explosions/PlayExplosionsController.h"
#include "duel/board/event/explosions/PlayExplosionsManager.h"
#include "duel/board/event/roots/PlayRootsController.h"
#include "duel/board/event/roots/PlayRootsManager.h"
#include "duel/board/event/totems/logic/PlayTotemsManager.h"
#include "duel/board/event/totems/view/PlayTotemDestructionCountController.h"
#include "duel/board/event/totems/view/PlayTotemsController.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "platform/di/Di.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Event {

void PlayEventInstaller::InstallBindings(Platform::DiContainer& container) {
    // Value() is read here and not in the constructor, so the controllers must still be alive when
    // the bindings are installed.
    container.Bind<Totems::View::PlayTotemsController>().FromInstance(_totems.Value());
    container.Bind<Roots::PlayRootsController>().FromInstance(_roots.Value());
    container.Bind<Explosions::PlayExplosionsController>().FromInstance(_explosions.Value());
    container.Bind<Totems::View::PlayTotemDestructionCountController>().FromInstance(_destructionCount.Value());
    // BindInterfacesAndSelfTo also exposes the wrapper under its interfaces, and AsSingle makes
    // all of those resolve to the same manager.
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Totems::Logic::PlayTotemsManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Roots::PlayRootsManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Explosions::PlayExplosionsManager>>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Event
