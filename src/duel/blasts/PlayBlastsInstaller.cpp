/*
 * Registers the blasts' part of the duel in the scene's container. The views arrive as objects the
 * scene builder has already placed and are bound as instances, while the logic managers are bound
 * by type as singles. Views go in first, then an input manager and a playback manager per blast,
 * with a small totems holder in front of the drone's pair. The draw of fate is optional: its views
 * and its managers are bound or skipped together, on the state of one handle.
 */
#include "duel/blasts/PlayBlastsInstaller.h"

#include <memory>

#include "duel/blasts/drawoffate/logic/PlayDrawOfFateInputManager.h"
#include "duel/blasts/drawoffate/logic/PlayDrawOfFateManager.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateCardController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateHeptagramController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateReorderController.h"
#include "duel/blasts/drawoffate/view/PlayDrawOfFateUiController.h"
#include "duel/blasts/fireball/logic/PlayFireballInputManager.h"
#include "duel/blasts/fireball/logic/PlayFireballManager.h"
#include "duel/blasts/fireball/view/PlayFireballBallController.h"
#include "duel/blasts/fireball/view/PlayFireballEdgesController.h"
#include "duel/blasts/drone/logic/PlayDroneInputManager.h"
#include "duel/blasts/drone/logic/PlayDroneManager.h"
#include "duel/blasts/drone/view/PlayDroneController.h"
#include "duel/board/event/totems/view/PlayTotemsController.h"
#include "duel/hud/slotselection/PlaySlotSelectionController.h"
#include "duel/scene/parameters/blasts/BlastDroneParameters.h"
#include "duel/scene/services/PlayTotemsService.h"
#include "duel/blasts/hack/logic/PlayHackInputManager.h"
#include "duel/blasts/hack/logic/PlayHackManager.h"
#include "duel/blasts/hack/view/PlayHackEffectsController.h"
#include "duel/blasts/wave/logic/PlayWaveInputManager.h"
#include "duel/blasts/wave/logic/PlayWaveManager.h"
#include "duel/blasts/wave/view/PlayWaveBallController.h"
#include "duel/blasts/wave/view/PlayWaveOrbsController.h"
#include "duel/blasts/wave/view/PlayWaveSparksController.h"
#include "duel/blasts/wave/view/PlayWaveVfxController.h"
#include "duel/board/world/board/cards/PlayBoardCardsController.h"
#include "duel/client/DuelFacade.h"
#include "duel/client/DuelStatusService.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/hud/slotselection/PlaySlotSelectionService.h"
#include "duel/scene/helpers/PlayCoordinatesService.h"
#include "duel/scene/helpers/PlayInputService.h"
#include "duel/scene/parameters/PlayBoardParameters.h"
#include "duel/hud/cardselection/PlayCardSelectionService.h"
#include "duel/hud/runeinput/PlayRuneInputService.h"
#include "duel/scene/helpers/PlayLightsService.h"
#include "duel/scene/parameters/blasts/BlastDrawOfFateParameters.h"
#include "duel/scene/parameters/blasts/BlastFireballParameters.h"
#include "duel/scene/parameters/blasts/BlastHackParameters.h"
#include "duel/scene/services/PlayHandService.h"
#include "shell/localization/LocalizationService.h"
#include "duel/scene/parameters/blasts/BlastWaveParameters.h"
#include "duel/scene/root/InterfacesOnly.h"
#include "duel/scene/services/PlayBlastService.h"
#include "duel/scene/services/PlayBoardService.h"
#include "duel/scene/services/PlayRuneService.h"
#include "duel/scene/services/PlaySwapTurnService.h"
#include "duel/scene/ui/PlayUiService.h"
#include "overlays/audio/AudioService.h"
#include "cards/DisplayCardsService.h"
#include "assets/GlobalCardExtrasService.h"
#include "shell/localization/LocalizationService.h"
#include "platform/di/Di.h"

namespace VMR::Core::Scenes::Main::Play::Branches::Blasts {

// Runs from the callback that the scene builder gives to its context, once the views have been
// built and stored. Outside the draw of fate, the handles are read with Value() and no test, so
// they must all be set before this is called.
void PlayBlastsInstaller::InstallBindings(Platform::DiContainer& container) {
    // The views, in the scene's table order: the fireball's ball and edges come first; the drones, the
    // wave, the hack and the draw of fate follow them.
    container.Bind<Fireball::View::PlayFireballBallController>().FromInstance(_views.FireballBall.Value());
    container.Bind<Fireball::View::PlayFireballEdgesController>().FromInstance(_views.FireballEdges.Value());
    container.Bind<Drone::View::PlayDroneController>().FromInstance(_views.Drones.Value());
    container.Bind<Drone::View::PlayDroneSplineController>().FromInstance(_views.DroneSpline.Value());
    container.Bind<Wave::View::PlayWaveBallController>().FromInstance(_views.WaveBall.Value());
    container.Bind<Wave::View::PlayWaveOrbsController>().FromInstance(_views.WaveOrbs.Value());
    // The vfx is bound ahead of the sparks although Views declares them the other way round.
    // Members are matched by name, so the order in the struct has no effect here.
    container.Bind<Wave::View::PlayWaveVfxController>().FromInstance(_views.WaveVfx.Value());
    container.Bind<Wave::View::PlayWaveSparksController>().FromInstance(_views.WaveSparks.Value());
    container.Bind<Hack::View::PlayHackEffectsController>().FromInstance(_views.HackEffects.Value());
    // The heptagram's handle stands for the whole draw of fate. When it is empty the other three
    // handles are not read; when it is set they are read without a test, so the four have to be
    // filled as a group.
    if (_views.DrawOfFateHeptagram) {
        container.Bind<DrawOfFate::View::PlayDrawOfFateHeptagramController>().FromInstance(_views.DrawOfFateHeptagram.Value());
        // An optional lookup: TryResolve gives a pointer that can be null, and it is handed on as
        // it is, so SetExtras has to accept null.
        _views.DrawOfFateHeptagram->SetExtras(container.TryResolve<Core::Services::Addressables::GlobalCardExtrasService>());
        container.Bind<DrawOfFate::View::PlayDrawOfFateReorderController>().FromInstance(_views.DrawOfFateReorder.Value());
        container.Bind<DrawOfFate::View::PlayDrawOfFateUiController>().FromInstance(_views.DrawOfFateUi.Value());
        container.Bind<DrawOfFate::View::PlayDrawOfFateCardController>().FromInstance(_views.DrawOfFateCard.Value());
    }
    // Each blast's input manager, then its playback; nothing else of the duel receives them.
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Fireball::Logic::PlayFireballInputManager>>().AsSingle();
    // Registered after its input manager, and the pairs below repeat this. The managers start
    // input first, then playback, so swapping two of these lines would change the start order.
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Fireball::Logic::PlayFireballManager>>().AsSingle();
    // The totems controller may be absent, so the holder is bound either way and the drone's logic
    // has one fixed type to ask for.
    auto totems = std::make_unique<Drone::Logic::PlayDroneTotems>();
    // When no controller is found, Totems keeps the value the holder was constructed with.
    if (auto* found = container.TryResolve<Event::Totems::View::PlayTotemsController>()) totems->Totems = *found;
    // Ownership goes to the binding here and the local pointer is empty afterwards, so Totems has
    // to be filled before this line.
    container.Bind<Drone::Logic::PlayDroneTotems>().FromInstance(std::move(totems));
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Drone::Logic::PlayDroneInputManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Drone::Logic::PlayDroneManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Wave::Logic::PlayWaveInputManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Wave::Logic::PlayWaveManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Hack::Logic::PlayHackInputManager>>().AsSingle();
    container.BindInterfacesAndSelfTo<Root::InterfacesOnly<Hack::Logic::PlayHackManager>>().AsSingle();
    // The same test as for the views, so these managers are never registered without them. With
    // the heptagram empty eight managers are bound, with it set ten.
    if (_views.DrawOfFateHeptagram) {
        container.BindInterfacesAndSelfTo<Root::InterfacesOnly<DrawOfFate::Logic::PlayDrawOfFateInputManager>>().AsSingle();
        container.BindInterfacesAndSelfTo<Root::InterfacesOnly<DrawOfFate::Logic::PlayDrawOfFateManager>>().AsSingle();
    }
}

}  // namespace VMR::Core::Scenes::Main::Play::Branches::Blasts
