/*
 * Wires up the duel's root scene: it binds the tuning records first, then the services that hold
 * the duel's state, then those that act on it, and last the navigation, mock and UI services. The
 * order of the lines is part of the behaviour, because initialisation follows it. Services are
 * bound as singles, so those that ask for the same one share its state.
 */
#include "duel/scene/root/PlayRootInstaller.h"

#include "assets/AddressablesService.h"
#include "duel/board/world/helpers/PlayAssetsService.h"
#include "duel/client/DuelBootstrapService.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/scene/gameplay/PlayActionsApplier.h"
#include "duel/scene/gameplay/PlayActionsEnricher.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayDelayService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/helpers/PlayLightsService.h"
#include "duel/scene/parameters/PlayTuningRecords.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/scene/root/logic/PlayMockManager.h"
#include "duel/scene/root/logic/PlayNavigationManager.h"
#include "duel/scene/services/PlayAffinitiesService.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayFieldService.h"
#include "duel/scene/services/PlayGraveyardService.h"
#include "duel/scene/services/PlayHandService.h"
#include "duel/scene/services/PlayParticipantsService.h"
#include "duel/scene/services/PlayRuneService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "duel/scene/supplement/PlaySupplementsApplier.h"
#include "duel/scene/supplement/services/PlayCapturePreviewService.h"
#include "duel/scene/supplement/services/PlayEmoteService.h"
#include "duel/scene/ui/PlayCardDetailsService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/settings/accessibility/PlayGlowParameters.h"
#include "platform/di/Di.h"
#include "shell/navigation/NavigationService.h"
#include "shell/persistance/PersistanceService.h"

namespace VMR::Core::Scenes::Main::Play::Root {

void PlayRootInstaller::InstallBindings(Platform::DiContainer& container) {
    using namespace Gameplay::Services;

    // The argument is evaluated before Bind runs, so the glow record must already be resolvable
    // through this container at this point; Bind then registers that same record beside the duel's
    // own.
    _records.Bind(container, container.Resolve<Parameters::PlayGlowParameters>());

    // Initialised in this order: the state before the applier, the applier before the enricher, all of
    // them before the navigation manager adds the first sub-scene.
    container.BindInterfacesAndSelfTo<Branches::World::Helpers::PlayAssetsService>().AsSingle();
    // From here to the totems service come the state holders that the applier relies on. A new one
    // belongs in this group, above the applier, or it would be initialised too late.
    container.BindInterfacesAndSelfTo<PlaySwapTurnService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PlayParticipantsService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PlayBoardService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PlayFieldService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PlayHandService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PlayAffinitiesService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PlayBlastService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<PlayTotemsService>().AsSingle().NonLazy();
    // Bound by its class alone, unlike its neighbours, so it can be asked for as
    // PlayGraveyardService but not through an interface. The coordinates and delay services below
    // are bound the same way.
    container.Bind<PlayGraveyardService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Supplement::Services::PlayEmoteService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<Supplement::Services::PlayCapturePreviewService>().AsSingle().NonLazy();
    // Without NonLazy, this one is not forced into being at start but waits until something needs
    // it; the input, coordinates and lights services do the same.
    container.BindInterfacesAndSelfTo<PlayRuneService>().AsSingle();
    container.BindInterfacesAndSelfTo<Helpers::PlayInputService>().AsSingle();
    container.Bind<Helpers::PlayCoordinatesService>().AsSingle();
    container.BindInterfacesAndSelfTo<Helpers::PlayLightsService>().AsSingle();
    container.Bind<Helpers::PlayDelayService>().AsSingle().NonLazy();
    // Bound under its own class as well as its interfaces, so other services can ask for the
    // applier directly, which the wrapped services below do not allow.
    container.BindInterfacesAndSelfTo<Gameplay::PlayActionsApplier>().AsSingle().NonLazy();
    // The type bound here is the wrapper, so asking for PlayActionsEnricher by class finds nothing
    // from this line and other code has to go through its interfaces. The wrapper inherits the
    // constructors, so it is built from the same arguments as the class it wraps.
    container.BindInterfacesAndSelfTo<InterfacesOnly<Gameplay::PlayActionsEnricher>>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InterfacesOnly<Supplement::PlaySupplementsApplier>>().AsSingle().NonLazy();
    // Its initialisation adds the first sub-scene, so whatever that sub-scene needs initialised
    // has to be bound above this line. The mock manager and the two UI services follow it and are
    // initialised after it.
    container.BindInterfacesAndSelfTo<InterfacesOnly<Logic::PlayNavigationManager>>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<InterfacesOnly<Logic::PlayMockManager>>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UI::PlayUiService>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<UI::PlayCardDetailsService>().AsSingle().NonLazy();
}

}  // namespace VMR::Core::Scenes::Main::Play::Root
