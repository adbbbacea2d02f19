/*
 * Registers what the versus overlay needs in the dependency container. The tuning records are
 * copied and handed over with ownership, while the view controllers are bound as the instances
 * that already exist. Those controllers and the manager can then receive them by type.
 */
#include "matchmaking/versus/VersusInstaller.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "matchmaking/versus/VersusBackgroundController.h"
#include "matchmaking/versus/VersusExplosionController.h"
#include "matchmaking/versus/VersusManager.h"
#include "matchmaking/versus/VersusParticipantsController.h"
#include "matchmaking/versus/VersusZoomController.h"
#include "platform/di/Di.h"

namespace VMR::Core::Scenes::Transition::Versus {

// Accepts missing pieces without complaint; they are rejected in InstallBindings.
VersusInstaller::VersusInstaller(std::shared_ptr<VersusRecords> records, const Views& views)
    : _records(std::move(records)),
      _background(views.Background),
      _explosion(views.Explosion),
      _participants(views.Participants),
      _zoom(views.Zoom) {}

void VersusInstaller::InstallBindings(Platform::DiContainer& container) {
    // Checked before the first binding, so a failure leaves nothing of the overlay half
    // registered.
    if (!_records || !_background || !_explosion || !_participants || !_zoom)
        throw std::runtime_error("the versus overlay lacks a record or a view");
    // Copies owned by the scene's container: the builder's installer does not outlive the build.
    container.Bind<VersusBackgroundParameters>().FromInstance(std::make_unique<VersusBackgroundParameters>(_records->Background));
    // Being a copy, it does not follow later changes to the records.
    container.Bind<VersusExplosionParameters>().FromInstance(std::make_unique<VersusExplosionParameters>(_records->Explosion));
    container.Bind<VersusLightningParameters>().FromInstance(std::make_unique<VersusLightningParameters>(_records->Lightning));
    container.Bind<VersusParticipantsParameters>().FromInstance(
        std::make_unique<VersusParticipantsParameters>(_records->Participants));
    container.Bind<VersusWiggleParameters>().FromInstance(std::make_unique<VersusWiggleParameters>(_records->Wiggle));
    container.Bind<VersusZoomParameters>().FromInstance(std::make_unique<VersusZoomParameters>(_records->Zoom));
    // Bound by reference, with no ownership passed, so the view has to stay alive while the
    // container hands it out.
    container.Bind<VersusBackgroundController>().FromInstance(*_background);
    container.Bind<VersusExplosionController>().FromInstance(*_explosion);
    container.Bind<VersusParticipantsController>().FromInstance(*_participants);
    container.Bind<VersusZoomController>().FromInstance(*_zoom);
    // One manager serves both its own type and its interfaces.
    container.BindInterfacesAndSelfTo<VersusManager>().AsSingle();
}

}  // namespace VMR::Core::Scenes::Transition::Versus
